// Multiple-start queue growth.
#include "game/generation/generators/MultipleStarts_RoomGenerator.h"

#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "game/generation/generators/SecretRoomGenerator.h"
#include "game/generation/settings/GenerationLimiter.h"
#include "game/generation/settings/LevelGeneratorParams.h"
#include "game/generation/settings/RoomGrowth.h"
#include "game/map/LevelMap.h"
#include "game/map/RoomType.h"
#include "game/map/Room_Figure.h"

namespace game {

using engine::Vec2Int;

// Grows a level from several start rooms near the board's corners. GenerateLevel places the
// starts, grows one branch from each through GrowBranchGeneration, and adds the secret rooms once
// after all branches stand. The branches share the map and the growth storage, while the map's
// start cell and current room list are switched to each branch before it grows. A failure in any
// branch fails the whole attempt.
void MultipleStarts_RoomGenerator::Read(engine::FieldReader& r) {
    r.Required("CountOfStarts", CountOfStarts);
    r.Required("multDistnceFromBorder", multDistnceFromBorder);
    r.Required("Entrance", Entrance);
    r.Required("starRoom", starRoom);
    r.Field("CancelGenerationIfNotEnoughSpecialRoomSpace", CancelGenerationIfNotEnoughSpecialRoomSpace);
}

void MultipleStarts_RoomGenerator::Validate(engine::ContentProblems& problems) const {
    if (starRoom && starRoom->isLarge)
        Problem(problems, "starRoom", "the start rooms' shape must be one cell");
    // The upper bound matches the four corner positions GenerateLevel can try.
    if (CountOfStarts < 1 || CountOfStarts > 4) Problem(problems, "CountOfStarts", "must lie in 1 .. 4");
}

bool MultipleStarts_RoomGenerator::GenerateLevel(LevelMap& levelMap, const LevelGeneratorParams* data,
                                                 const MinorGenerationParams& changedParams,
                                                 SecretRoomGenerator* secretRoomGenerator) {
    startPositions.clear();
    // A divisor of 0 yields 0 instead of dividing by zero.
    auto fromBorder = [&](int v) { return multDistnceFromBorder != 0 ? v / multDistnceFromBorder : 0; };
    // Computed before any growth, because the branch loop below overwrites the map's start cell.
    const int sx = fromBorder(levelMap.StartRoomX), sy = fromBorder(levelMap.StartRoomY);
    const int W = levelMap.LevelX, H = levelMap.LevelY;
    // The order puts the first two starts diagonally opposite. On a 13 by 13 board with start cell
    // 6, 6 and a divisor of 2, the corners are 3,3 then 10,10 then 3,10 then 10,3.
    const Vec2Int corners[] = {{sx, sy}, {W - sx, H - sy}, {sx, H - sy}, {W - sx, sy}};

    // A corner off the board is skipped and the next one tried instead; the count raised here is this
    // attempt's own, so the asset asks for the same number of starts on every level.
    int wantedStarts = CountOfStarts;
    std::vector<Room*> placed;
    for (int k = 0; k < 4; ++k) {
        if (wantedStarts <= k) break;
        startPositions.push_back(corners[k]);
        auto start = levelMap.NewRoom(starRoom.Get(), 0, Entrance.Get());
        // Taken before the move below, which leaves start empty.
        Room* raw = start.get();
        if (levelMap.PlaceRoom(std::move(start), corners[k], Vec2Int::None()))
            placed.push_back(raw);
        else
            ++wantedStarts;
    }
    levelMap.startRooms = startPositions;
    if (!data) return false;

    // Reset once for the attempt and not per branch, so the limiter's counter runs on across all
    // of them.
    if (data->GenerationLimiter) data->GenerationLimiter->ResetCounter();
    for (Room* start : placed) {
        // Each branch's start cell is its own start room's (the corners skipped above hold none).
        levelMap.StartRoomX = start->position.x;
        levelMap.StartRoomY = start->position.y;
        // Replaces the list, so rooms of the previous branch do not carry over into this one.
        levelMap.curentGenRooms = {start};
        if (!GrowBranchGeneration(levelMap, *data, changedParams, *start)) return false;
    }
    // Without a secret-room generator the level counts as done once its branches have grown.
    return !secretRoomGenerator || secretRoomGenerator->AddSecretRooms(levelMap, *data, changedParams);
}

bool MultipleStarts_RoomGenerator::GrowBranchGeneration(LevelMap& levelMap, const LevelGeneratorParams& data,
                                                        const MinorGenerationParams& params, Room& start) {
    RoomGrowth growth(levelMap, data, params, {starRoom.Get(), CancelGenerationIfNotEnoughSpecialRoomSpace},
                      growthStorage_);
    // The start is already on the map, so with a maximum of 10 the loop has nine more rooms to
    // add.
    growth.curentRoomCount = 1;  // the start room counts
    growth.roomQueue.push_back(&start);
    int steps = 0;
    while (growth.curentRoomCount < growth.maxRoomCount) {
        growth.CheckAddRoom(*growth.roomQueue.front());
        if (growth.shapeError) return false;
        // An empty queue is refilled from the current pass; if that yields nothing, growth cannot
        // go on. This also guarantees that front is valid on the next turn.
        if (growth.roomQueue.empty()) {
            growth.RequeueCurrentPass();
            if (growth.roomQueue.empty()) {
                engine::Log::Error("roomQueue.Count == 0");
                return false;
            }
        }
        // Bounds the steps that add no room. With a maximum of 10, the 31st step fails the branch.
        if (++steps > 3 * growth.maxRoomCount) {
            engine::Log::Error("main generation loop stuck");
            return false;
        }
    }
    // Special rooms are added only if closing the growth succeeded, since the second call is
    // skipped otherwise.
    return growth.CloseGrowth(&start) && growth.AddSpecialRooms();
}

ENGINE_ASSET(MultipleStarts_RoomGenerator);

}  // namespace game
