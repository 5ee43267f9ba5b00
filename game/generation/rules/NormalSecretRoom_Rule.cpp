// The placement rule of the common secret room.
#include "game/generation/rules/NormalSecretRoom_Rule.h"

#include "engine/core/TypeRegistry.h"
#include "game/map/RoomType.h"
#include "game/map/Room_Figure.h"

namespace game {

bool NormalSecretRoom_Rule::PlaceRooms(LevelMap& map, const DoorCells& doors,
                                       const LevelGeneratorParams& data, int countToGenerate,
                                       bool useLimiter) {
    NewScores(map);
    for (const DoorCells::RoomCells& room : doors.Rooms()) {
        // A secret room's door adds nothing but does not rule the cell out: two ordinary doors and
        // a secret one score 2.
        const float w = room.room->IsSecret() ? 0.0f : 1.0f;
        ForFreeCells(map, room.exits, [&](Vec2Int c, Vec2Int) { costMap.AddValue(c, w); });
        // Walls count whichever room they belong to, secret ones included. Three ordinary doors
        // and one wall give 3 - 100 = -97, so a single wall decides.
        ForFreeCells(map, room.blocked, [&](Vec2Int c, Vec2Int) { costMap.AddValue(c, -100); });
    }
    return PlaceByScores(map, data, costMap, countToGenerate, useLimiter, Shape::startRoom);
}

ENGINE_ASSET(NormalSecretRoom_Rule);

}  // namespace game
