// What the secret-room tips compute from a generated map, with no scene: the scores of the free cells next to
// the ordinary rooms' doors and walls (common tip), the distance from the start reached through a single door
// (distance tip), and the rings of the boundary tip's flood along the rectangles spanned by two kinds of
// landmark rooms. None of it draws a random number.
#pragma once

#include <set>
#include <vector>

#include "engine/core/Math.h"
#include "game/generation/settings/RuleCostMap.h"

namespace game {

class LevelMap;
class Room;

using TipScores = std::vector<RuleCostMap::Entry>;  // highest score first; ties in the order first scored

// Sorts the map's own room list by distance from the start, ascending (rooms of equal distance keep their
// order), so every later reader of the map sees distance order.
void SortRoomsByDistance(LevelMap& map);

// The common tip: for each ordinary room, every door or wall cell that is on the board and free (empty, or
// covered by a secret room). Without `useBlocking` a cell scores one per door pointing at it and -100 per
// wall; with it, one per wall (doors add nothing).
TipScores CommonTipScores(const LevelMap& map, bool useBlocking);

// The distance tip: a free cell reached by exactly one door scores the owner's distance plus the walk inside
// the owner from where it joins its parent to that door; a cell reached twice, or touched by a wall, scores
// far below zero. `max` is the top score rounded (0 with no scores).
struct DistanceTipResult {
    TipScores list;
    int max = 0;
};
DistanceTipResult DistanceTipScores(const LevelMap& map);

// The walk inside the owner's shape from the cell where it joins its parent to the given door, as the growth
// measures it (a room that is its own parent counts as a start room); -1, with the error logged, when the
// shapes do not say where it joins.
int CalculateDistance(const LevelMap& map, const Room& owner, engine::Vec2Int exit);

// One ring of the boundary tip's flood: the cells next to the frontier, not reached yet, that lie on the
// border of a rectangle spanned by a boss anchor and a landmark anchor
// (AngelRoom_Rule::IsPosIntercetcsSpecial), in frontier order and, per cell, in the order (-1,0), (0,-1),
// (1,0), (0,1). They join `allPos`.
std::vector<engine::Vec2Int> BoundaryTipStep(const std::vector<engine::Vec2Int>& frontier,
                                             std::set<engine::Vec2Int>& allPos,
                                             const std::vector<engine::Vec2Int>& bossPos,
                                             const std::vector<engine::Vec2Int>& angelPos);

}  // namespace game
