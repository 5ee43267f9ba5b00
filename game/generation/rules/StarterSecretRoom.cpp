// The placement rule of the starter secret room.
#include "game/generation/rules/StarterSecretRoom.h"

#include "engine/core/TypeRegistry.h"
#include "game/generation/settings/RoomGrowth.h"
#include "game/map/RoomType.h"
#include "game/map/Room_Figure.h"

namespace game {

int StarterSecretRoom::CalculateDistance(const LevelMap& levelMap, const Room& owner, Vec2Int exit_2_pos) {
    return RoomGrowth::CalculateDistance(levelMap, owner, exit_2_pos);
}

bool StarterSecretRoom::PlaceRooms(LevelMap& map, const DoorCells& doors, const LevelGeneratorParams& data,
                                   int countToGenerate, bool useLimiter) {
    RuleCostMap& scores = NewScores(map);
    // A cell behind exactly one exit of an ordinary room scores 0; every further exit lowers it.
    for (const DoorCells::RoomCells& room : doors.Rooms()) {
        const float w = room.room->IsSecret() ? -10.0f : -1.0f;
        ForFreeCells(map, room.exits, [&](Vec2Int c, Vec2Int) { scores.AddOrSet(c, w, w + 1); });
        ForFreeCells(map, room.blocked, [&](Vec2Int c, Vec2Int) { scores.SetValue(c, -100); });
    }
    // Such cells then score higher the nearer the start they are.
    bool distanceFound = true;
    for (const DoorCells::RoomCells& room : doors.Rooms()) {
        if (room.room->IsSecret()) continue;
        ForFreeCells(map, room.exits, [&](Vec2Int c, Vec2Int e) {
            const int rc = CalculateDistance(map, *room.room, e);
            if (rc < 0) distanceFound = false;
            if (!distanceFound) return;
            float* score = scores.ScoreOf(c);  // the first pass scored every free door cell
            if (!score || *score < 0) return;
            const float a = static_cast<float>(30 - room.room->distance - rc);
            if (*score < a) *score = a;
        });
        if (!distanceFound) return false;
    }
    return PlaceByScores(map, data, scores, countToGenerate, useLimiter, Shape::againstNeighbour);
}

ENGINE_ASSET(StarterSecretRoom);

}  // namespace game
