// The placement rule of the blocked secret room.
#include "game/generation/rules/BlockedRoom_Rule.h"

#include "engine/core/TypeRegistry.h"
#include "game/map/RoomType.h"
#include "game/map/Room_Figure.h"

namespace game {

bool BlockedRoom_Rule::PlaceRooms(LevelMap& map, const DoorCells& doors, const LevelGeneratorParams& data,
                                  int countToGenerate, bool useLimiter) {
    NewScores(map, 2);
    for (const DoorCells::RoomCells& room : doors.Rooms()) {
        // One wall of a secret room outweighs whatever the ordinary ones add: three ordinary walls
        // and one secret wall add up to 3 - 1000 = -997, so the cell is out.
        const float w = room.room->IsSecret() ? -1000.0f : 1.0f;
        ForFreeCells(map, room.blocked, [&](Vec2Int c, Vec2Int) { costMap.AddValue(c, w); });
    }
    return PlaceByScores(map, data, costMap, countToGenerate, useLimiter, Shape::startRoom);
}

ENGINE_ASSET(BlockedRoom_Rule);

}  // namespace game
