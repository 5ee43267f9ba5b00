// The placement rule of the super secret room.
#include "game/generation/rules/SuperSecretRoomRule.h"

#include "engine/core/TypeRegistry.h"
#include "game/map/RoomType.h"
#include "game/map/Room_Figure.h"

namespace game {

bool SuperSecretRoomRule::PlaceRooms(LevelMap& map, const DoorCells& doors, const LevelGeneratorParams& data,
                                     int countToGenerate, bool useLimiter) {
    RuleCostMap& scores = NewScores(map);
    // A cell behind one exit scores its distance from the start; a second exit or any wall rules it out.
    bool distanceFound = true;
    for (const DoorCells::RoomCells& room : doors.Rooms()) {
        const float x = room.room->IsSecret() ? -100.0f : 10.0f;
        ForFreeCells(map, room.exits, [&](Vec2Int c, Vec2Int e) {
            const int rc = CalculateDistance(map, *room.room, e);
            if (rc < 0) distanceFound = false;
            if (!distanceFound) return;
            scores.AddOrSet(c, -1000, x + static_cast<float>(rc + room.room->distance));
        });
        if (!distanceFound) return false;
        ForFreeCells(map, room.blocked, [&](Vec2Int c, Vec2Int) { scores.AddValue(c, -1000); });
    }
    return PlaceByScores(map, data, scores, countToGenerate, useLimiter, Shape::againstNeighbour);
}

ENGINE_ASSET(SuperSecretRoomRule);

}  // namespace game
