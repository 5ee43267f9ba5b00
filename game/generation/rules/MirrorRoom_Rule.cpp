// The loop search of the mirror room.
#include "game/generation/rules/MirrorRoom_Rule.h"

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "game/map/Array2D.h"
#include "game/map/RoomType.h"
#include "game/map/Room_Figure.h"

namespace game {

namespace {
// The search takes the last pushed cell first, so this order decides which path it follows and
// thereby the loop lengths it finds.
constexpr Vec2Int kSearchOrder[] = {{-1, 0}, {1, 0}, {0, 1}, {0, -1}};
constexpr Vec2Int kDiagonals[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};

std::string CellText(Vec2Int c) {
    return "(" + std::to_string(c.x) + ", " + std::to_string(c.y) + ")";
}
}  // namespace

// True only for the four side neighbours; the start itself and its diagonals give 0 or 2.
bool MirrorRoom_Rule::IsNearStart(Vec2Int vec, Vec2Int start) {
    return std::abs(vec.x - start.x) + std::abs(vec.y - start.y) == 1;
}

SmallList<Vec2Int, 4> MirrorRoom_Rule::GetAllNeighbours(const LevelMap& levelMap, Vec2Int pos) {
    SmallList<Vec2Int, 4> out;
    for (Vec2Int d : kSearchOrder)
        if (levelMap.HasRoom_Regular(pos + d)) out.push_back(pos + d);
    return out;
}

// A square is filled when both sides and the corner between them hold ordinary rooms, which joins
// two neighbours right around the corner. With two neighbours, one filled square already rejects
// the cell (1 < 1 fails); with three, one is allowed and two are not.
bool MirrorRoom_Rule::ChackDiagonalViable(const LevelMap& map, Vec2Int cell, int n) {
    if (n < 2) return false;
    int filledSquares = 0;
    for (Vec2Int d : kDiagonals) {
        if (map.HasRoom_Regular({cell.x + d.x, cell.y}) && map.HasRoom_Regular({cell.x, cell.y + d.y}) &&
            map.HasRoom_Regular(cell + d))
            ++filledSquares;
    }
    return filledSquares < n - 1;
}

const RuleCostMap& MirrorRoom_Rule::GetCostMap(const LevelMap& levelMap, const DoorCells& cells) {
    // Candidates: free door cells of ordinary rooms without a wall towards them, the most-doored first (a
    // taken wall cell is never a candidate, so only free ones need ruling out).
    RuleCostMap& doors = doors_;
    doors.Reset(0, {levelMap.LevelX, levelMap.LevelY});
    for (const DoorCells::RoomCells& room : cells.Rooms()) {
        if (room.room->IsSecret()) continue;
        ForFreeCells(levelMap, room.blocked, [&](Vec2Int c, Vec2Int) { doors.AddValue(c, -1000); });
        ForFreeCells(levelMap, room.exits, [&](Vec2Int c, Vec2Int) { doors.AddValue(c, 1); });
    }
    doors.ReSort();
    // Asked once, so the cell texts are not built when nobody reads them.
    const bool logging = engine::Log::Wants(engine::LogLevel::Info);
    std::vector<Vec2Int>& spots = spots_;
    spots.clear();
    // The loop relies on `GetMaxKey` using up the cell it returns; otherwise the `continue` would
    // meet the same cell again.
    while (doors.CanGetMax()) {
        const Vec2Int cell = doors.GetMaxKey();
        if (!ChackDiagonalViable(levelMap, cell, levelMap.GetNeighbourCount_Unsafe_Regular(cell))) continue;
        if (logging) engine::Log::Info("Potential spot: " + CellText(cell));
        spots.push_back(cell);
    }

    RuleCostMap& result = NewScores(levelMap);
    if (grid_.width() != levelMap.LevelX || grid_.height() != levelMap.LevelY) {
        grid_ = Array2D<SearchCell>(levelMap.LevelX, levelMap.LevelY);
        touched_.clear();
    }
    Array2D<SearchCell>& grid = grid_;
    std::vector<Vec2Int>& stack = stack_;
    for (Vec2Int spot : spots) {
        // Each spot searches a clean grid: the cells the last search wrote are cleared.
        for (Vec2Int c : touched_) grid[c] = {};
        touched_.clear();
        // The cells point to this local object as their visited mark. The next spot's loop may get
        // the same address, so without the clearing above old cells would pass as visited.
        Loop loop;
        // All sides of the spot share one loop, so a later side does not walk again through cells
        // an earlier one reached.
        for (Vec2Int s : GetAllNeighbours(levelMap, spot)) {
            grid[s] = {1, spot, &loop};
            touched_.push_back(s);
            stack.assign(1, s);
            for (int popped = 0; !stack.empty(); ++popped) {
                if (popped == kMaxPopsPerSearch) {
                    engine::Log::Error("Infinite Loop in mirror rule");
                    break;
                }
                const Vec2Int c = stack.back();
                stack.pop_back();
                for (Vec2Int m : GetAllNeighbours(levelMap, c)) {
                    // A cell keeps the depth of the first path that enters it, which also makes
                    // the search end on cyclic layouts.
                    if (m == grid[c].parent || grid[m].loop == &loop) continue;
                    grid[m] = {grid[c].value + 1, c, &loop};
                    touched_.push_back(m);
                    // Coming back beside the spot closes a loop. In a ring of eight cells with the
                    // spot as one of them, the first room has depth 1 and the last 7, so the
                    // length is 7.
                    if (IsNearStart(m, spot) && grid[m].value > loop.length) {
                        loop.length = grid[m].value;
                        loop.isComplete = true;
                    }
                    stack.push_back(m);
                }
            }
        }
        int score = 0;
        if (loop.isComplete)
            score = loop.length;
        else
            engine::Log::Info("Loop not complete!");
        if (logging) engine::Log::Info("Loop for spot: " + CellText(spot) + " = " + std::to_string(score));
        // A spot without a loop is still entered, with score 0.
        result.AddValue(spot, static_cast<float>(score));
    }
    return result;
}

bool MirrorRoom_Rule::PlaceRooms(LevelMap& map, const DoorCells& doors, const LevelGeneratorParams& data,
                                 int countToGenerate, bool useLimiter) {
    // Fills `costMap`, which the placement reads; the candidates stay apart in `doors_`.
    GetCostMap(map, doors);
    return PlaceByScores(map, data, costMap, countToGenerate, useLimiter, Shape::startRoom);
}

ENGINE_ASSET(MirrorRoom_Rule);

}  // namespace game
