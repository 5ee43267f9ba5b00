// The secret-room tips' scores and the boundary tip's flood.
#include "game/board/tips/SecretRoomTipScores.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/generation/rules/AngelRoom_Rule.h"
#include "game/generation/settings/RoomGrowth.h"
#include "game/map/LevelMap.h"
#include "game/map/RoomType.h"
#include "game/map/Room_Figure.h"

namespace game {

using engine::Vec2Int;

namespace {

// A cell a tip may point at: on the board and holding no ordinary room.
bool IsFreeCell(const LevelMap& map, Vec2Int cell) {
    // The range test comes first, so GetRoom is only asked about cells on the board. A cell under
    // a secret room passes just like an empty one, so the scores do not tell the two apart.
    if (!map.IsInRange(cell)) return false;
    const Room* room = map.GetRoom(cell);
    return !room || room->IsSecret();
}

// Reorders the caller's map in place before copying it out; DistanceTipScores relies on that order
// when it reads the top score from the front.
TipScores Sorted(RuleCostMap& scores) {
    scores.ReSort();
    const auto list = scores.List();
    return TipScores(list.begin(), list.end());
}

// Added to a cell's score, not put in its place: a cell first scored 4 and then reached by a
// second door ends at -996.
constexpr float kUnreachable = -1000;

}  // namespace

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
        if (room->IsSecret() || !room->Figure) continue;
        // With useBlocking a door still enters its cell with 0, so the cell appears in the list
        // even when no wall touches it. A cell with two doors and one wall scores 1 + 1 - 100 =
        // -98 without useBlocking and 0 + 0 + 1 = 1 with it.
        for (Vec2Int exit : room->Figure->RoomExits)
            if (IsFreeCell(map, room->position + exit))
                scores.AddValue(room->position + exit, useBlocking ? 0 : x);
        for (Vec2Int wall : room->Figure->BlockedExits)
            if (IsFreeCell(map, room->position + wall))
                scores.AddValue(room->position + wall, useBlocking ? x : -100);
    }
    return Sorted(scores);
}

DistanceTipResult DistanceTipScores(const LevelMap& map) {
    RuleCostMap scores;
    for (const auto& owner : map.rooms) {
        if (owner->IsSecret() || !owner->Figure) continue;
        for (Vec2Int exit : owner->Figure->RoomExits) {
            const Vec2Int cell = owner->position + exit;
            if (!IsFreeCell(map, cell)) continue;
            // The key test is what detects a second arrival, whether the first came from a door or
            // a wall. The order of rooms therefore changes the exact negative score, but not that
            // the cell is ruled out.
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
    if (!result.list.empty()) result.max = engine::RoundToInt(result.list.front().score);
    return result;
}

int CalculateDistance(const LevelMap& map, const Room& owner, Vec2Int exit) {
    const char* error = nullptr;
    int distance;
    // Compares addresses, so owner must be the room object the map itself holds; a copy would not
    // be recognised as its own parent. Only the local copy loses its parent, and the map's room
    // stays as it was.
    if (map.GetRoom(owner.parent) == &owner) {
        // A hand-placed start room names its own cell as its parent: it is measured as a start room.
        Room start = owner;
        start.parent = Vec2Int::None();
        distance = RoomGrowth::CalculateDistance(map, start, exit, &error);
    } else {
        distance = RoomGrowth::CalculateDistance(map, owner, exit, &error);
    }
    if (error) engine::Log::Error(error);
    return distance;
}

std::vector<Vec2Int> BoundaryTipStep(const std::vector<Vec2Int>& frontier, std::set<Vec2Int>& allPos,
                                     const std::vector<Vec2Int>& bossPos,
                                     const std::vector<Vec2Int>& angelPos) {
    static constexpr Vec2Int offsets[] = {{-1, 0}, {0, -1}, {1, 0}, {0, 1}};
    std::vector<Vec2Int> next;
    for (Vec2Int from : frontier)
        for (Vec2Int offset : offsets) {
            const Vec2Int cell = from + offset;
            if (allPos.count(cell) || !AngelRoom_Rule::IsPosIntercetcsSpecial(cell, bossPos, angelPos))
                continue;
            // Inserting at once also removes duplicates within the ring: from (0,0) and (1,1) the
            // shared neighbour (1,0) is taken once. The caller must put the starting cells in
            // allPos itself, or the flood can return to them.
            allPos.insert(cell);
            next.push_back(cell);
        }
    return next;
}

}  // namespace game
