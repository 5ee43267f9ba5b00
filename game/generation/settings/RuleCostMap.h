// A scored set of cells from which placement rules take their best cell. Scores are kept in insertion order;
// `ReSort` makes the working list, highest score first, with equal scores in insertion order, and cells are
// then taken from the front of that list.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace game {

using engine::Vec2Int;

class RuleCostMap {
public:
    struct Entry {
        Vec2Int cell;
        float score = 0;
        int order = 0;  // insertion index: equal scores keep this order in the sorted list
    };

    RuleCostMap() = default;
    explicit RuleCostMap(float minValue) : minValueToGet(minValue) {}

    float minValueToGet = 0;  // the lowest score that may be taken

    void AddValue(Vec2Int key, float valueToAdd);
    void SetValue(Vec2Int key, float value);
    float GetValue(Vec2Int key) const;  // 0 for a cell without a score
    bool HasKey(Vec2Int key) const { return Find(key) != nullptr; }
    // Empties the scores; the working list stays as it was.
    void Clear() {
        secretRoomMap.clear();
        index_.clear();
    }

    // The working list: every scored cell, highest first (equal scores keep their insertion order).
    void ReSort();
    bool HasList() const { return listMade; }
    int ListCount() const { return static_cast<int>(list.size()); }
    const std::vector<Entry>& List() const { return list; }
    const std::vector<Entry>& Scores() const { return secretRoomMap; }

    // Whether the list's best score may be taken.
    bool CanGetMax() const;
    Vec2Int GetMaxKey();
    Vec2Int PeekMaxKey() const;
    // A cell drawn among those tied with the first; when the whole list is tied only the first can be taken
    // (the draw is still made over [0, 1)). Callers test CanGetMax first.
    Vec2Int GetMaxKey_Randomized();
    // The cells tied with the first (just the first when the whole list is tied); empty when the best score
    // is below the minimum. The list must not be empty.
    std::vector<Vec2Int> PeekAllMax() const;
    std::vector<Vec2Int> GetAllMax();
    std::vector<float> GetAllValues() const;
    // How far the last wanted cell leads the next one; 0 without enough candidates.
    float GetDifOfTwoMaxPositions(int countToGenerate) const;
    // Debugging text of one cell.
    std::string GetTileText(Vec2Int tile) const;

private:
    Entry* Find(Vec2Int key);
    const Entry* Find(Vec2Int key) const;
    void Insert(Vec2Int key, float score);
    size_t SlotOf(Vec2Int key) const;
    // The number of entries tied with the first, 1 when every entry is tied.
    int TieCount() const;

    std::vector<Entry> secretRoomMap;  // insertion order
    std::vector<int> index_;           // open-addressing table: entry index + 1 per slot, 0 when empty
    std::vector<Entry> list;
    bool listMade = false;
};

}  // namespace game
