// The placement rule of the mirror room: a free door cell scored by the longest loop of ordinary-room cells
// that leaves it on one side and comes back to it on another.
#pragma once

#include <vector>

#include "game/generation/settings/SecretRoomGenerationRule.h"
#include "game/map/Array2D.h"
#include "game/map/SmallList.h"

namespace game {

class MirrorRoom_Rule : public SecretRoomGenerationRule {
public:
    static constexpr int kMaxPopsPerSearch = 10001;

    class Loop {
    public:
        int length = 0;
        bool isComplete = false;
        Loop* combine = nullptr;
        int dif = 0;
    };
    struct SearchCell {
        int value = 0;  // the cell's depth in the search
        Vec2Int parent;
        Loop* loop = nullptr;
    };

    bool PlaceRooms(LevelMap& map, const DoorCells& doors, const LevelGeneratorParams& data,
                    int countToGenerate, bool useLimiter) override;
    // The candidate cells scored by their loops, from the map's door cells (listed here by the second form).
    const RuleCostMap& GetCostMap(const LevelMap& levelMap, const DoorCells& cells);
    const RuleCostMap& GetCostMap(const LevelMap& levelMap) {
        return GetCostMap(levelMap, DoorCells(levelMap));
    }

    // A candidate needs two ordinary neighbours, and fewer filled diagonal squares around it than n - 1.
    static bool ChackDiagonalViable(const LevelMap& map, Vec2Int cell, int n);
    static bool IsNearStart(Vec2Int vec, Vec2Int start);
    // The neighbours holding ordinary rooms, in the order (x-1, y), (x+1, y), (x, y+1), (x, y-1).
    static SmallList<Vec2Int, 4> GetAllNeighbours(const LevelMap& levelMap, Vec2Int pos);

private:
    RuleCostMap doors_;         // the candidate cells, kept from call to call
    Array2D<SearchCell> grid_;  // the loop search's cells, kept from call to call
    std::vector<Vec2Int> stack_, spots_, touched_;
};

}  // namespace game
