// The placement rule of the angel room.
#include "game/generation/rules/AngelRoom_Rule.h"

#include <algorithm>

#include "engine/core/TypeRegistry.h"
#include "game/map/RoomType.h"
#include "game/map/Room_Figure.h"

namespace game {

void AngelRoom_Rule::Read(engine::FieldReader& r) {
    SecretRoomGenerationRule::Read(r);
    r.Required("BossRoomType", BossRoomType);
    r.Required("SacrificeRoomType", SacrificeRoomType);
}

bool AngelRoom_Rule::CanTryGenerate(LevelMap& map, const LevelGeneratorParams&, int) {
    return LevelHasRoomOfType(map, BossRoomType.Get(), 1) &&
           LevelHasRoomOfType(map, SacrificeRoomType.Get(), 1);
}

// Each pair of cells spans its own rectangle, and one match is enough. For (2,3) and (5,7), the
// cells (2,5) and (4,7) are on the border, while (3,5) is inside and fails. Two cells in one row
// or column give just the line between them, ends included. An empty list gives false.
bool AngelRoom_Rule::IsPosIntercetcsSpecial(Vec2Int p, const std::vector<Vec2Int>& sp_1,
                                            const std::vector<Vec2Int>& sp_2) {
    for (Vec2Int b : sp_1) {
        for (Vec2Int s : sp_2) {
            const int minX = std::min(b.x, s.x), maxX = std::max(b.x, s.x);
            const int minY = std::min(b.y, s.y), maxY = std::max(b.y, s.y);
            const bool onSide = (p.x == minX || p.x == maxX) && p.y >= minY && p.y <= maxY;
            const bool onEnd = (p.y == minY || p.y == maxY) && p.x >= minX && p.x <= maxX;
            if (onSide || onEnd) return true;
        }
    }
    return false;
}

void AngelRoom_Rule::ScoreBorderDoors(RuleCostMap& costMap, const LevelMap& map,
                                      const DoorCells::RoomCells& room, const std::vector<Vec2Int>& sp_1,
                                      const std::vector<Vec2Int>& sp_2) const {
    // The first door of an ordinary room sets a cell to 0 and a second one takes it to -1. A
    // secret room's door starts the cell at -99, far below any cell with a few ordinary doors.
    const float w = room.room->IsSecret() ? -100.0f : -1.0f;
    ForFreeCells(map, room.exits, [&](Vec2Int c, Vec2Int) {
        if (!IsPosIntercetcsSpecial(c, sp_1, sp_2)) return;
        costMap.AddOrSet(c, w, w + 1);
    });
}

bool AngelRoom_Rule::PlaceRooms(LevelMap& map, const DoorCells& doors, const LevelGeneratorParams& data,
                                int countToGenerate, bool useLimiter) {
    NewScores(map);
    const std::vector<Vec2Int> sp_1 = GetRoomPositions(map, BossRoomType.Get());
    const std::vector<Vec2Int> sp_2 = GetRoomPositions(map, SacrificeRoomType.Get());
    for (const DoorCells::RoomCells& room : doors.Rooms()) {
        ScoreBorderDoors(costMap, map, room, sp_1, sp_2);
        // Cells that the room faces with a blocked side lose 10, which weighs more than several
        // extra ordinary doors but less than one door of a secret room.
        ForFreeCells(map, room.blocked, [&](Vec2Int c, Vec2Int) {
            if (IsPosIntercetcsSpecial(c, sp_1, sp_2)) costMap.AddValue(c, -10);
        });
    }
    // Placing waits until every room has been scored, since a later room can still lower a cell
    // that looked best. The shape comes from a virtual method, so a derived rule can change it and
    // keep this scoring.
    return PlaceByScores(map, data, costMap, countToGenerate, useLimiter, PlacedShape());
}

ENGINE_ASSET(AngelRoom_Rule);

}  // namespace game
