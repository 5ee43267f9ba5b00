// Room shapes and their catalogue check.
#include "game/map/Room_Figure.h"

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <map>

#include "engine/core/TypeRegistry.h"
#include "game/foundation/random/GameRandom.h"
#include "game/map/LevelMath.h"

namespace game {

namespace {

// Answers geometry questions about a room shape in offsets from its anchor, and checks the shape's
// lists against each other. ShapeProblems gathers the disagreements and Validate passes them on as
// content problems. Cells are neighbours only across a side, never diagonally, and both the walk
// over the cells and the exit tests rest on that. The listed exit distances are compared with
// walked ones during the check, so GetDistance_FromLocal can simply look them up.
constexpr Vec2Int kSides[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};

bool Contains(const std::vector<Vec2Int>& cells, Vec2Int c) {
    return std::find(cells.begin(), cells.end(), c) != cells.end();
}

bool Touches(Vec2Int a, Vec2Int b) {
    return std::abs(a.x - b.x) + std::abs(a.y - b.y) == 1;
}

std::string CellText(Vec2Int c) {
    return "(" + std::to_string(c.x) + ", " + std::to_string(c.y) + ")";
}

// Works on its own copy: sorting brings equal cells side by side for adjacent_find, while the
// shape's lists must keep their order.
bool HasDuplicates(std::vector<Vec2Int> cells) {
    std::sort(cells.begin(), cells.end());
    return std::adjacent_find(cells.begin(), cells.end()) != cells.end();
}

// Steps between two cells of the shape, walking through its cells only; -1 when they are not connected.
int WalkSteps(const std::vector<Vec2Int>& tiles, Vec2Int from, Vec2Int to) {
    // seen is both the visited set and the step count. The breadth-first order reaches each cell
    // by a shortest path first, so a count is never revised once stored.
    std::map<Vec2Int, int> seen{{from, 0}};
    std::deque<Vec2Int> queue{from};
    while (!queue.empty()) {
        const Vec2Int c = queue.front();
        queue.pop_front();
        if (c == to) return seen[c];
        for (Vec2Int side : kSides) {
            const Vec2Int n = c + side;
            if (Contains(tiles, n) && !seen.count(n)) {
                seen[n] = seen[c] + 1;
                queue.push_back(n);
            }
        }
    }
    return -1;
}

// The number of the shape's cells a walk from one exit to another passes through, by the shortest way.
int ExitToExitDistance(const std::vector<Vec2Int>& tiles, Vec2Int a, Vec2Int b) {
    // An exit may touch several cells, so each pairing of touched cells is tried and the shortest
    // walk kept. The + 1 turns steps into cells: with cells (0, 0) and (1, 0), exits (-1, 0) and
    // (2, 0) are one step apart and give 2, while (0, 1) and (0, -1) both touch (0, 0) and give 1.
    // The result stays -1 when no walk links the exits.
    int best = -1;
    for (Vec2Int ta : tiles) {
        if (!Touches(ta, a)) continue;
        for (Vec2Int tb : tiles) {
            if (!Touches(tb, b)) continue;
            const int steps = WalkSteps(tiles, ta, tb);
            if (steps >= 0 && (best < 0 || steps + 1 < best)) best = steps + 1;
        }
    }
    return best;
}

}  // namespace

void Room_Figure::ExitDistanceData::Read(engine::FieldReader& r) {
    r.Required("exit1", exit1);
    r.Required("exit2", exit2);
    r.Required("distance", distance);
}

void Room_Figure::Read(engine::FieldReader& r) {
    r.Required("RoomTiles", RoomTiles);
    r.Field("RoomExits", RoomExits);
    r.Field("BlockedExits", BlockedExits);
    r.Field("exitDistances", exitDistances);
    r.Field("isLarge", isLarge);
}

std::vector<std::string> Room_Figure::ShapeProblems() const {
    std::vector<std::string> out;
    auto problem = [&](const std::string& text) { out.push_back("figure \"" + id + "\": " + text); };

    if (!Contains(RoomTiles, {0, 0})) problem("its cells must include the anchor (0, 0)");
    if (HasDuplicates(RoomTiles)) problem("a cell is listed twice");
    if (HasDuplicates(RoomExits)) problem("an exit is listed twice");
    if (HasDuplicates(BlockedExits)) problem("a blocked exit is listed twice");
    // GetDistance_FromLocal goes by isLarge alone, so the flag has to agree with the number of
    // cells.
    if (isLarge != (RoomTiles.size() > 1))
        problem(isLarge ? "marked large but has one cell" : "has several cells but is not marked large");

    auto touchesShape = [&](Vec2Int c) {
        return std::any_of(RoomTiles.begin(), RoomTiles.end(), [&](Vec2Int t) { return Touches(t, c); });
    };
    for (Vec2Int e : RoomExits) {
        if (Contains(RoomTiles, e))
            problem("exit " + CellText(e) + " is one of its own cells");
        else if (!touchesShape(e))
            problem("exit " + CellText(e) + " does not touch any of its cells");
    }
    for (Vec2Int b : BlockedExits) {
        if (Contains(RoomTiles, b) || Contains(RoomExits, b))
            problem("blocked exit " + CellText(b) + " is one of its cells or exits");
        else if (!touchesShape(b))
            problem("blocked exit " + CellText(b) + " does not touch any of its cells");
    }

    // The checks below concern several cells or exit distances. A one-cell shape needs neither,
    // since GetDistance_FromLocal answers 1 for it without reading the list.
    if (!isLarge) {
        if (!exitDistances.empty()) problem("a one-cell shape has no exit distances");
        return out;
    }
    // Reaching every cell from the first one is enough, because steps work in both directions.
    // front() is read only inside the loop, so an empty list never gets to it. Each unreachable
    // cell adds its own message.
    for (Vec2Int t : RoomTiles) {
        if (WalkSteps(RoomTiles, RoomTiles.front(), t) < 0) problem("its cells are not connected");
    }
    for (const ExitDistanceData& d : exitDistances) {
        const std::string pair = CellText(d.exit1) + "-" + CellText(d.exit2);
        // A walk means something only between two different exits of the shape, so any other entry
        // is reported and skipped before its distance is compared.
        if (!Contains(RoomExits, d.exit1) || !Contains(RoomExits, d.exit2) || d.exit1 == d.exit2) {
            problem("exit distance " + pair + " does not name two of its exits");
            continue;
        }
        const int walk = ExitToExitDistance(RoomTiles, d.exit1, d.exit2);
        if (d.distance != walk)
            problem("exit distance " + pair + " is " + std::to_string(d.distance) + ", its cells give " +
                    std::to_string(walk));
    }
    // Starting j after i visits each unordered pair once: three exits need three entries, four
    // need six. An entry counts whichever way round it is written, so a-b together with b-a is
    // reported as listed more than once.
    for (size_t i = 0; i < RoomExits.size(); ++i) {
        for (size_t j = i + 1; j < RoomExits.size(); ++j) {
            const Vec2Int a = RoomExits[i], b = RoomExits[j];
            const auto listed = std::count_if(exitDistances.begin(), exitDistances.end(), [&](auto& d) {
                return (d.exit1 == a && d.exit2 == b) || (d.exit1 == b && d.exit2 == a);
            });
            if (listed != 1)
                problem("exit distance " + CellText(a) + "-" + CellText(b) +
                        (listed == 0 ? " is missing" : " is listed more than once"));
        }
    }
    return out;
}

void Room_Figure::Validate(engine::ContentProblems& problems) const {
    for (std::string& text : ShapeProblems()) Problem(problems, "RoomTiles", std::move(text));
}

bool Room_Figure::IsRoomContainsPos(Vec2Int localPos) const {
    return Contains(RoomTiles, localPos);
}

bool Room_Figure::IsExitsContainsPos(Vec2Int localPos) const {
    return Contains(RoomExits, localPos);
}

SmallList<Vec2Int, 4> Room_Figure::GetRoomExitsOfTile(Vec2Int local) const {
    // Four places are enough because a cell has four sides and the shape check reports repeated
    // exits; with repeats, a later exit could be dropped by the full list.
    SmallList<Vec2Int, 4> out;
    for (Vec2Int e : RoomExits)
        if (Touches(e, local)) out.push_back(e);
    return out;
}

std::vector<Vec2Int> Room_Figure::GetRoomExitsOfTileRandomized(Vec2Int) const {
    return LevelMath::ShuffleArrayCreateNew(RoomExits);
}

int Room_Figure::GetDistance_FromLocal(Vec2Int exit1_local, Vec2Int exit2_local) const {
    if (!isLarge) return 1;
    for (const ExitDistanceData& d : exitDistances) {
        if ((d.exit1 == exit1_local && d.exit2 == exit2_local) ||
            (d.exit1 == exit2_local && d.exit2 == exit1_local))
            return d.distance;
    }
    // A checked shape can't list 0 as a distance, since a walk passes at least one cell, so
    // callers can tell an unlisted pair from a real answer.
    return 0;
}

bool Room_Figure::CanConnect(const Room_Figure& owner, Vec2Int curentExit) const {
    // Adding curentExit moves an exit from this shape's frame into the owner's. For a room
    // anchored at (1, 0) with an exit at (-1, 0), the sum is (0, 0), which is a cell of the owner,
    // so they connect. One such exit is enough; the owner's own exits and blocked exits are not
    // consulted.
    for (Vec2Int e : RoomExits)
        if (owner.IsRoomContainsPos(e + curentExit)) return true;
    return false;
}

bool Room_Figure::CanConnect(const Room_Figure& owner, Vec2Int ownerGlobalPos, Vec2Int roomGlobalPos) const {
    // Subtracting the owner's anchor gives the room's anchor in the owner's frame: owner at (4, 2)
    // and room at (5, 2) give (1, 0).
    return CanConnect(owner, roomGlobalPos - ownerGlobalPos);
}

Vec2Int Room_Figure::GetRandomRoomTile() const {
    const int index =
        GameRandom::Range(GameRandom::RandomType::levelGen, 0, static_cast<int>(RoomTiles.size()));
    return RoomTiles.empty() ? Vec2Int{0, 0} : RoomTiles[index];
}

ENGINE_ASSET(Room_Figure);

}  // namespace game
