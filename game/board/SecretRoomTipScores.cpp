// The secret-room tips' scores and the boundary tip's flood.
#include "game/board/SecretRoomTipScores.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/board/LevelMap.h"
#include "game/board/RoomType.h"
#include "game/board/Room_Figure.h"

namespace game {

using engine::Vec2Int;

namespace {

// Scores the free cells around ordinary rooms for the secret-room tips, and grows the area of the
// boundary tip. CommonTipScores and DistanceTipScores both walk each room's doors and blocked
// walls, gather values per cell in a RuleCostMap and return them through Sorted. DistanceTipScores
// takes the path length inside a room from CalculateDistance. BoundaryTipStep advances its flood
// by one ring per call, entering only cells that IsPosIntercetcsSpecial accepts, while the caller
// keeps the visited set between calls.
bool IsSecret(const Room& room) {
    return room.type && room.type->isSecretRoom;
}

// A cell a tip may point at: on the board and holding no ordinary room.
bool IsFreeCell(const LevelMap& map, Vec2Int cell) {
    if (!map.IsInRange(cell)) return false;
    const Room* room = map.GetRoom(cell);
    return !room || IsSecret(*room);
}

TipScores Sorted(RuleCostMap& scores) {
    scores.ReSort();
    return scores.List();
}

constexpr float kUnreachable = -1000;

}  // namespace

// Reorders the map's own room list; rooms at equal distance keep their relative order. That order
// matters to DistanceTipScores, where the first door onto a cell supplies its distance.
void SortRoomsByDistance(LevelMap& map) {
    std::stable_sort(map.rooms.begin(), map.rooms.end(),
                     [](const std::shared_ptr<Room>& a, const std::shared_ptr<Room>& b) {
                         return a->distance < b->distance;
                     });
}

TipScores CommonTipScores(const LevelMap& map, bool useBlocking) {
    RuleCostMap scores;
    const float x = 1;
    for (const auto& room : map.rooms) {
        if (IsSecret(*room) || !room->Figure) continue;
        // Exits are offsets from the anchor to the cell beyond the door: a room at (3,4) with exit
        // (1,0) scores cell (4,4). With useBlocking the cell is still entered, but with 0.
        for (Vec2Int exit : room->Figure->RoomExits)
            if (IsFreeCell(map, room->position + exit))
                scores.AddValue(room->position + exit, useBlocking ? 0 : x);
        // Without useBlocking a wall's -100 far outweighs a door's 1; with it, walls are what
        // earns a cell its points.
        for (Vec2Int wall : room->Figure->BlockedExits)
            if (IsFreeCell(map, room->position + wall))
                scores.AddValue(room->position + wall, useBlocking ? x : -100);
    }
    return Sorted(scores);
}

DistanceTipResult DistanceTipScores(const LevelMap& map) {
    RuleCostMap scores;
    for (const auto& owner : map.rooms) {
        if (IsSecret(*owner) || !owner->Figure) continue;
        for (Vec2Int exit : owner->Figure->RoomExits) {
            const Vec2Int cell = owner->position + exit;
            if (!IsFreeCell(map, cell)) continue;
            // Only the first door onto a cell gives it a distance. If the cell already has an
            // entry, from another door or a wall, it takes the kUnreachable value instead.
            if (scores.HasKey(cell))
                scores.AddValue(cell, kUnreachable);
            else
                scores.AddValue(cell,
                                static_cast<float>(owner->distance + CalculateDistance(map, *owner, exit)));
        }
        for (Vec2Int wall : owner->Figure->BlockedExits)
            if (IsFreeCell(map, owner->position + wall))
                scores.AddValue(owner->position + wall, kUnreachable);
    }
    DistanceTipResult result;
    result.list = Sorted(scores);
    // The maximum is read from the front of the sorted list, so it must come after Sorted; an
    // empty list leaves `max` at its default.
    if (!result.list.empty()) result.max = engine::RoundToInt(result.list.front().score);
    return result;
}

// Measures the way through the owner from the door it was entered by to `exit`. The owner must
// have a figure, which DistanceTipScores checks first. Returns -1 when no entry door can be found.
int CalculateDistance(const LevelMap& map, const Room& owner, Vec2Int exit) {
    const Room_Figure& figure = *owner.Figure;
    const Room* parent = map.GetRoom(owner.parent);
    Vec2Int reference;
    if (!parent || parent == &owner) {  // the start room: from its first door next to the anchor cell
        const std::vector<Vec2Int> exits = figure.GetRoomExitsOfTile({0, 0});
        if (exits.empty()) return -1;
        reference = exits.front();
    } else if (parent->Figure && parent->Figure->isLarge) {
        // The owner's last door that opens into the large parent.
        auto it = std::find_if(figure.RoomExits.rbegin(), figure.RoomExits.rend(), [&](Vec2Int e) {
            // Turns the owner's local door into the parent's local coordinates. With the owner at
            // (5,3), the parent at (3,3) and door (-1,0), the sum is (2,0) + (-1,0) = (1,0), which
            // must be one of the parent's cells.
            return parent->Figure->IsRoomContainsPos(owner.position - parent->position + e);
        });
        if (it == figure.RoomExits.rend()) {
            engine::Log::Error("cant find connecting rooms (2 large rooms)");
            return -1;
        }
        reference = *it;
    } else {
        // A parent that is not large is named by its anchor alone, so the offset to it serves as
        // the door: parent (2,3) and owner (3,3) give (-1,0).
        reference = parent->position - owner.position;
    }
    return figure.GetDistance_FromLocal(reference, exit);
}

// True when the cell lies on the outline of a rectangle with a boss cell and an angel cell as
// opposite corners. For boss (1,1) and angel (4,3), cell (2,1) is on it and (2,2) is inside, so
// not. If either list is empty the result is false.
bool IsPosIntercetcsSpecial(Vec2Int cell, const std::vector<Vec2Int>& bossPos,
                            const std::vector<Vec2Int>& angelPos) {
    for (Vec2Int b : bossPos)
        for (Vec2Int a : angelPos) {
            const int minX = std::min(a.x, b.x), maxX = std::max(a.x, b.x);
            const int minY = std::min(a.y, b.y), maxY = std::max(a.y, b.y);
            const bool onSide = (cell.x == minX || cell.x == maxX) && cell.y >= minY && cell.y <= maxY;
            const bool onEnd = (cell.y == minY || cell.y == maxY) && cell.x >= minX && cell.x <= maxX;
            if (onSide || onEnd) return true;
        }
    return false;
}

std::vector<Vec2Int> BoundaryTipStep(const std::vector<Vec2Int>& frontier, std::set<Vec2Int>& allPos,
                                     const std::vector<Vec2Int>& bossPos,
                                     const std::vector<Vec2Int>& angelPos) {
    static constexpr Vec2Int offsets[] = {{-1, 0}, {0, -1}, {1, 0}, {0, 1}};
    std::vector<Vec2Int> next;
    for (Vec2Int from : frontier)
        for (Vec2Int offset : offsets) {
            const Vec2Int cell = from + offset;
            if (allPos.count(cell) || !IsPosIntercetcsSpecial(cell, bossPos, angelPos)) continue;
            // Marked at once, so a cell next to two frontier cells enters `next` only once. An
            // empty `next` means the flood has nowhere left to go.
            allPos.insert(cell);
            next.push_back(cell);
        }
    return next;
}

}  // namespace game
