// A scored set of cells from which placement rules take their best cell. Scores are kept in insertion order;
// `ReSort` makes the working list, highest score first, with equal scores in insertion order, and cells are
// then taken from the front of that list.
//
// Generation scores cells thousands of times a level, so a map is reused from call to call (`Reset`): cells
// of the board are found through a board-sized grid whose slots carry the stamp of the scores they belong
// to, so that emptying the map only moves the stamp on. The working list is made and ordered lazily: most
// rules only look at the best cells, so `ReSort` lists only the best group of equal scores, and the list is
// completed and put in order one further group at a time, as far as it is read.
#pragma once

#include <cstdint>
#include <span>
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
    // A map whose cells lie on a board of that size (others are kept too, only found more slowly).
    RuleCostMap(float minValue, Vec2Int boardSize) { Reset(minValue, boardSize); }

    float minValueToGet = 0;  // the lowest score that may be taken

    // Empties the scores and the working list for a new call on a board of that size, keeping the storage.
    void Reset(float minValue, Vec2Int boardSize);

    void AddValue(Vec2Int key, float valueToAdd) { AddOrSet(key, valueToAdd, valueToAdd); }
    void SetValue(Vec2Int key, float value) {
        bool made;
        FindOrInsert(key, value, made).score = value;
    }
    // Adds `valueToAdd` to the score of a scored cell; scores a cell without one `firstValue`.
    void AddOrSet(Vec2Int key, float valueToAdd, float firstValue) {
        bool made;
        Entry& e = FindOrInsert(key, firstValue, made);
        if (!made) e.score += valueToAdd;
    }
    // 0 for a cell without a score.
    float GetValue(Vec2Int key) const {
        const Entry* e = Find(key);
        return e ? e->score : 0.0f;
    }
    // The score of a scored cell, to read or change in place (null for a cell without one); valid until the
    // next cell is scored.
    float* ScoreOf(Vec2Int key) {
        if (restPending_) MakeRest();
        Entry* e = Find(key);
        return e ? &e->score : nullptr;
    }
    bool HasKey(Vec2Int key) const { return Find(key) != nullptr; }
    // Empties the scores; the working list stays as it was.
    void Clear();

    // The working list: every scored cell, highest first (equal scores keep their insertion order).
    void ReSort();
    bool HasList() const { return listMade; }
    int ListCount() const { return static_cast<int>(listSize_ - head_); }
    // The cells of the working list not taken yet, best first.
    std::span<const Entry> List() const;
    // The first `count` cells of that list and every cell tied with the last of them (the whole list when it
    // holds fewer).
    std::span<const Entry> Best(int count) const;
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
    // A board cell's place in the grid: the index of its entry, valid while the stamp is the map's.
    struct Slot {
        std::uint32_t stamp = 0;
        int index = 0;
    };

    const Entry* Find(Vec2Int key) const {
        if (const Slot* slot = SlotOf(key))
            return slot->stamp == stamp_ ? &secretRoomMap[slot->index] : nullptr;
        return FindOffBoard(key);
    }
    Entry* Find(Vec2Int key) { return const_cast<Entry*>(static_cast<const RuleCostMap*>(this)->Find(key)); }
    const Entry* FindOffBoard(Vec2Int key) const;
    // The grid slot of a board cell; null off the board.
    const Slot* SlotOf(Vec2Int key) const {
        // boardSize_ is never negative, so a negative coordinate wraps past it.
        if (static_cast<unsigned>(key.x) >= static_cast<unsigned>(boardSize_.x) ||
            static_cast<unsigned>(key.y) >= static_cast<unsigned>(boardSize_.y))
            return nullptr;
        return &grid_[static_cast<size_t>(key.y) * static_cast<size_t>(boardSize_.x) +
                      static_cast<size_t>(key.x)];
    }
    Slot* SlotOf(Vec2Int key) {
        return const_cast<Slot*>(static_cast<const RuleCostMap*>(this)->SlotOf(key));
    }
    // The cell's entry, made with `score` when the cell has none (`made` tells which): one grid look-up.
    Entry& FindOrInsert(Vec2Int key, float score, bool& made) {
        if (restPending_) MakeRest();  // the list keeps the scores it was made from
        Slot* slot = SlotOf(key);
        Entry* found = slot ? (slot->stamp == stamp_ ? &secretRoomMap[slot->index] : nullptr)
                            : const_cast<Entry*>(FindOffBoard(key));
        made = found == nullptr;
        if (found) return *found;
        const int index = static_cast<int>(secretRoomMap.size());
        if (slot)
            *slot = {stamp_, index};
        else
            offBoard_.push_back(index);
        return secretRoomMap.emplace_back(Entry{key, score, index});
    }
    // The number of entries tied with the first, 1 when every entry is tied.
    int TieCount() const;
    const Entry& Front() const {
        SortFront(1);
        return list[head_];
    }
    // Puts list[head_, head_ + count) in order, ending on a whole group of equal scores.
    void SortFront(size_t count) const;
    // Moves the best of the unordered entries, in their insertion order, to the end of the ordered part.
    void OrderNextGroup() const;
    // Completes a list made with its best group only: the other entries follow it in insertion order.
    void MakeRest() const;

    std::vector<Entry> secretRoomMap;  // insertion order
    Vec2Int boardSize_{0, 0};
    std::vector<Slot> grid_;     // boardSize_.x * boardSize_.y slots
    std::uint32_t stamp_ = 1;    // the stamp of the current scores; slots of earlier ones carry older stamps
    std::vector<int> offBoard_;  // the entries of cells off the board, searched one by one
    // list[head_, ordered_) is in order; the entries after it keep their insertion order. While the rest is
    // pending, the list holds only the best group (scored `listBest_`) and listSize_ counts every entry.
    mutable std::vector<Entry> list;
    size_t listSize_ = 0;
    float listBest_ = 0;
    mutable bool restPending_ = false;
    mutable std::vector<Entry> scratch_;
    mutable size_t ordered_ = 0;
    size_t head_ = 0;  // list entries before it have been taken
    bool listMade = false;
};

}  // namespace game
