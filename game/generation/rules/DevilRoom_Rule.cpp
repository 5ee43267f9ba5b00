// The placement rule of the devil room.
#include "game/generation/rules/DevilRoom_Rule.h"

#include "engine/core/TypeRegistry.h"
#include "game/map/RoomType.h"
#include "game/map/Room_Figure.h"

namespace game {

void DevilRoom_Rule::ScoreBorderDoors(RuleCostMap& costMap, const LevelMap& map,
                                      const DoorCells::RoomCells& room, const std::vector<Vec2Int>& sp_1,
                                      const std::vector<Vec2Int>& sp_2) const {
    if (room.room->IsSecret()) return;
    ForFreeCells(map, room.exits, [&](Vec2Int c, Vec2Int) {
        // Cells off the rectangles' borders get no entry from this rule. On a border, one ordinary
        // door gives -1, two give 0 and three give 1, so a single door leaves the cell negative.
        if (!IsPosIntercetcsSpecial(c, sp_1, sp_2)) return;
        costMap.AddOrSet(c, 1, -1);
    });
}

ENGINE_ASSET(DevilRoom_Rule);

}  // namespace game
