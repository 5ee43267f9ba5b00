// Cell helpers of the board.
#include "game/map/LevelMath.h"

#include <algorithm>

namespace game::LevelMath {

// Clamps a cell into the board: with MaxX = 13, x = 20 becomes 12; a bound of zero or less gives
// 0.
Vec2Int GetNearestInBounds(Vec2Int position, int MaxX, int MaxY) {
    if (IsInRange(position, MaxX, MaxY)) return position;
    return {std::clamp(position.x, 0, std::max(MaxX - 1, 0)),
            std::clamp(position.y, 0, std::max(MaxY - 1, 0))};
}

}  // namespace game::LevelMath
