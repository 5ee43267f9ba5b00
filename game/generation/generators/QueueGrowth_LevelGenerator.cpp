// Single-start queue growth.
#include "game/generation/generators/QueueGrowth_LevelGenerator.h"

#include "engine/core/TypeRegistry.h"
#include "game/generation/generators/SecretRoomGenerator.h"
#include "game/generation/settings/GenerationLimiter.h"
#include "game/generation/settings/LevelGeneratorParams.h"
#include "game/generation/settings/RoomGrowth.h"
#include "game/map/LevelMap.h"
#include "game/map/RoomType.h"
#include "game/map/Room_Figure.h"

namespace game {

void QueueGrowth_LevelGenerator::Read(engine::FieldReader& r) {
    r.Required("starRoom", starRoom);
    r.Field("CancelGenerationIfNotEnoughSpecialRoomSpace", CancelGenerationIfNotEnoughSpecialRoomSpace);
    r.Required("Entrance", Entrance);
}

void QueueGrowth_LevelGenerator::Validate(engine::ContentProblems& problems) const {
    // Boss rooms take this shape on the one cell of a dead end.
    if (starRoom && starRoom->isLarge)
        Problem(problems, "starRoom", "the start room's shape must be one cell");
}

bool QueueGrowth_LevelGenerator::GenerateLevel(LevelMap& levelMap, const LevelGeneratorParams* data,
                                               const MinorGenerationParams& changedParams,
                                               SecretRoomGenerator* secretRoomGenerator) {
    // Without parameters nothing is placed, yet the attempt counts as a success and the start
    // position keeps its earlier value.
    if (!data) return true;
    startPosition = {levelMap.StartRoomX, levelMap.StartRoomY};
    levelMap.startRooms = {startPosition};

    RoomGrowth growth(levelMap, *data, changedParams,
                      {starRoom.Get(), CancelGenerationIfNotEnoughSpecialRoomSpace}, growthStorage_);
    auto start = levelMap.NewRoom(starRoom.Get(), 0, Entrance.Get());
    // The plain pointer is taken before ownership of the room moves into the map, because the
    // queue and CloseGrowth still need it afterwards.
    Room* startRoom = start.get();
    if (!levelMap.PlaceRoom(std::move(start), startPosition, engine::Vec2Int::None())) return false;
    growth.roomQueue.push_back(startRoom);

    // The bound ends attempts in which steps add no rooms: with a maximum of 10 rooms there are at
    // most 31 steps, then the attempt fails. The room count is tested at the start of a step, so
    // the growth can be closed only while a step is left.
    for (int step = 0; step <= 3 * growth.maxRoomCount; ++step) {
        if (growth.curentRoomCount >= growth.maxRoomCount) {
            if (!growth.CloseGrowth(startRoom) || !growth.AddSpecialRooms()) return false;
            GenerationLimiter* limiter = data->GenerationLimiter.Get();
            // The reset comes before the secret rooms, so that the overall checks during and after
            // their placing do not include counts from an earlier attempt.
            if (limiter) limiter->ResetCounter();
            MinorGenerationParams secretParams = changedParams;
            // Set on a copy, as the caller's parameters are const. It lets PlaceChosenKinds give
            // up after the first kind that passes the overall limit instead of placing the rest.
            secretParams.stopPastOverallLimit = true;
            if (secretRoomGenerator && !secretRoomGenerator->AddSecretRooms(levelMap, *data, secretParams))
                return false;
            // This last check also covers a level without a secret-room generator, where nothing
            // has tested the limit yet.
            return !limiter || changedParams.ignoreLimiters || limiter->IsCorrect_Overall();
        }
        // Taking the front needs a queue that is not empty: the start room is queued before the
        // loop, and the requeue below runs whenever a step has emptied it.
        growth.CheckAddRoom(*growth.roomQueue.front());
        if (growth.shapeError) return false;
        if (growth.roomQueue.empty()) growth.RequeueCurrentPass();
    }
    return false;
}

ENGINE_ASSET(QueueGrowth_LevelGenerator);

}  // namespace game
