// The placement rule of the devil room: like the angel room's, on the border of a rectangle spanned by a boss
// room and a sacrifice room, but behind two or more doors of ordinary rooms.
#pragma once

#include "game/generation/rules/AngelRoom_Rule.h"

namespace game {

class DevilRoom_Rule : public AngelRoom_Rule {
protected:
    // Only ordinary rooms' doors count: a border cell starts at -1 with the first and gains 1 with each
    // further one.
    void ScoreBorderDoors(RuleCostMap& costMap, const LevelMap& map, const DoorCells::RoomCells& room,
                          const std::vector<Vec2Int>& sp_1, const std::vector<Vec2Int>& sp_2) const override;
    // The rule's own shape.
    Shape PlacedShape() const override { return Shape::startRoom; }
};

}  // namespace game
