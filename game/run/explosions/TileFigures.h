// The cell shapes of explosions, each around a centre cell for a size s (a negative size gives no cell).
// Every shape but the lines walks x offsets from -s to s, and y offsets from -s to s within each, and keeps
// that order. Cells are not clipped to the map.
#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace game::TileFigures {

using engine::Vec2Int;

std::vector<Vec2Int> GetSquare_Filled(int size, Vec2Int centre);    // (2s+1)^2 cells
std::vector<Vec2Int> GetCircle(int size, Vec2Int centre);           // the diamond ring |i|+|j| = s
std::vector<Vec2Int> GetCross_Poked(int size, Vec2Int centre);      // the four arms, without the centre
std::vector<Vec2Int> GetCircle_Filled(int size, Vec2Int centre);    // the filled diamond |i|+|j| <= s
std::vector<Vec2Int> GetLine_Horizontal(int size, Vec2Int centre);  // 2s+1 cells along x
std::vector<Vec2Int> GetLine_Vertical(int size, Vec2Int centre);    // 2s+1 cells along y
std::vector<Vec2Int> GetDiagonalCross(int size, Vec2Int centre);    // 2s+1 cells along one diagonal

}  // namespace game::TileFigures
