// The explosion shapes.
#include "game/run/explosions/TileFigures.h"

#include <cstdlib>

namespace game::TileFigures {

namespace {
// `keep` is given offsets from the centre, not board cells. The whole box is visited even for
// sparse shapes: size 3 tests 49 offsets to find the 12 cells of the ring.
template <class Keep>
std::vector<Vec2Int> Walk(int s, Vec2Int c, Keep keep) {
    std::vector<Vec2Int> cells;
    for (int i = -s; i <= s; ++i)
        for (int j = -s; j <= s; ++j)
            if (keep(i, j)) cells.push_back({c.x + i, c.y + j});
    return cells;
}
std::vector<Vec2Int> Line(int s, Vec2Int c, Vec2Int step) {
    std::vector<Vec2Int> cells;
    // The offset 0 is part of the walk, so the centre is included and size 0 gives just that cell.
    for (int i = -s; i <= s; ++i) cells.push_back({c.x + step.x * i, c.y + step.y * i});
    return cells;
}
}  // namespace

std::vector<Vec2Int> GetSquare_Filled(int size, Vec2Int centre) {
    return Walk(size, centre, [](int, int) { return true; });
}

std::vector<Vec2Int> GetCircle(int size, Vec2Int centre) {
    return Walk(size, centre, [size](int i, int j) { return std::abs(i) + std::abs(j) == size; });
}

std::vector<Vec2Int> GetCross_Poked(int size, Vec2Int centre) {
    // True when exactly one offset is zero. At (0, 0) both sides are true and the centre drops
    // out, so size 2 gives 8 cells and size 0 gives none.
    return Walk(size, centre, [](int i, int j) { return (i == 0) != (j == 0); });
}

std::vector<Vec2Int> GetCircle_Filled(int size, Vec2Int centre) {
    return Walk(size, centre, [size](int i, int j) { return std::abs(i) + std::abs(j) <= size; });
}

std::vector<Vec2Int> GetLine_Horizontal(int size, Vec2Int centre) {
    return Line(size, centre, {1, 0});
}

std::vector<Vec2Int> GetLine_Vertical(int size, Vec2Int centre) {
    return Line(size, centre, {0, 1});
}

std::vector<Vec2Int> GetDiagonalCross(int size, Vec2Int centre) {
    return Line(size, centre, {1, 1});
}

}  // namespace game::TileFigures
