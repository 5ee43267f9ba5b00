// Scored cells for the placement rules.
#include "game/generation/settings/RuleCostMap.h"

#include <algorithm>
#include <sstream>

#include "game/foundation/random/GameRandom.h"

namespace game {

// Keeps the scored cells twice: as entries in insertion order, and as a working list that ReSort
// makes from them, best first. ReSort lists only the top group; Best, Front and List then complete
// and order the list as far as they read, so even const methods change it. Taking a cell just
// moves head_ on. Before the entries change, MakeRest has to copy those still pending, or the list
// would pick up later scores.
void RuleCostMap::Reset(float minValue, Vec2Int boardSize) {
    restPending_ = false;  // the list goes too: no need to complete it
    Clear();
    minValueToGet = minValue;
    list.clear();
    listSize_ = 0;
    head_ = 0;
    ordered_ = 0;
    listMade = false;
    const Vec2Int size{std::max(boardSize.x, 0), std::max(boardSize.y, 0)};
    // For an unchanged size the new stamp from Clear is enough to make every old slot count as
    // empty.
    if (!(size == boardSize_)) {
        boardSize_ = size;
        grid_.assign(static_cast<size_t>(size.x) * static_cast<size_t>(size.y), Slot{});
    }
}

void RuleCostMap::Clear() {
    MakeRest();  // the working list stays
    secretRoomMap.clear();
    offBoard_.clear();
    if (++stamp_ == 0) {  // the stamps went round: no slot may keep one of them
        std::fill(grid_.begin(), grid_.end(), Slot{});
        // Zero is the stamp of a fresh slot, so a live stamp must not be 0.
        stamp_ = 1;
    }
}

const RuleCostMap::Entry* RuleCostMap::FindOffBoard(Vec2Int key) const {
    for (int i : offBoard_)
        if (secretRoomMap[i].cell == key) return &secretRoomMap[i];
    return nullptr;
}

void RuleCostMap::ReSort() {
    head_ = 0;
    listMade = true;
    list.clear();
    listSize_ = secretRoomMap.size();
    restPending_ = false;
    if (secretRoomMap.empty()) {
        ordered_ = 0;
        return;
    }
    // Only the best group is listed now, in insertion order; the others follow when the list is read past it.
    listBest_ = secretRoomMap.front().score;
    // Scores 3, 5, 5, 1: the first 5 throws out the 3, the list ends as both 5s, ordered_ is 2 and
    // listSize_ 4, so the rest is pending.
    for (const Entry& e : secretRoomMap) {
        if (listBest_ < e.score) {
            listBest_ = e.score;
            list.clear();
        }
        if (e.score == listBest_) list.push_back(e);
    }
    ordered_ = list.size();
    restPending_ = ordered_ < listSize_;
}

void RuleCostMap::MakeRest() const {
    if (!restPending_) return;
    restPending_ = false;
    for (const Entry& e : secretRoomMap)
        if (!(e.score == listBest_)) list.push_back(e);
}

// Needs ordered_ below listSize_, as SortFront checks; otherwise list[ordered_] would not exist.
void RuleCostMap::OrderNextGroup() const {
    MakeRest();
    float best = list[ordered_].score;
    for (size_t i = ordered_ + 1; i < list.size(); ++i) best = std::max(best, list[i].score);
    // A stable partition: the group first, the rest after it, each in insertion order.
    scratch_.clear();
    size_t to = ordered_;
    for (size_t i = ordered_; i < list.size(); ++i) {
        if (list[i].score == best)
            list[to++] = list[i];
        else
            scratch_.push_back(list[i]);
    }
    std::copy(scratch_.begin(), scratch_.end(), list.begin() + static_cast<std::ptrdiff_t>(to));
    ordered_ = to;
}

void RuleCostMap::SortFront(size_t count) const {
    while (ordered_ < head_ + count && ordered_ < listSize_) OrderNextGroup();
}

std::span<const RuleCostMap::Entry> RuleCostMap::List() const {
    MakeRest();
    if (ordered_ < list.size()) {
        // std::sort is not stable, so the insertion index decides ties; the result matches
        // ordering group by group.
        std::sort(list.begin() + static_cast<std::ptrdiff_t>(ordered_), list.end(),
                  [](const Entry& a, const Entry& b) {
                      return a.score != b.score ? a.score > b.score : a.order < b.order;
                  });
        ordered_ = list.size();
    }
    return std::span<const Entry>(list).subspan(head_);
}

// Scores 5, 4, 4, 4, 1 with a count of 2 give four cells, because the second 4 and the third tie
// with the last one wanted. The span points into the list and does not outlast a change to it.
std::span<const RuleCostMap::Entry> RuleCostMap::Best(int count) const {
    if (count <= 0) return {};
    SortFront(static_cast<size_t>(count));
    // The ordered part ends on a whole group, perhaps after further groups than the one wanted.
    size_t end = std::min(head_ + static_cast<size_t>(count), listSize_);
    while (end > head_ && end < ordered_ && list[end].score == list[end - 1].score) ++end;
    return std::span<const Entry>(list).subspan(head_, end - head_);
}

// The count is tested first because Front may not be read on a used-up list. A score equal to the
// minimum passes.
bool RuleCostMap::CanGetMax() const {
    return head_ < listSize_ && !(Front().score < minValueToGet);
}

// Takes the front without ordering it: once a group is used up, CanGetMax or PeekMaxKey must run
// first to bring the next one forward.
Vec2Int RuleCostMap::GetMaxKey() {
    return list[head_++].cell;
}

Vec2Int RuleCostMap::PeekMaxKey() const {
    return Front().cell;
}

// Scores 5, 5, 3 give 2; scores 5, 5 give 1, since the tie covers all that is left.
int RuleCostMap::TieCount() const {
    const int tied = static_cast<int>(Best(1).size());
    return tied == ListCount() ? 1 : tied;
}

Vec2Int RuleCostMap::GetMaxKey_Randomized() {
    // TieCount can make the list grow, so it has to run before the iterator below is taken.
    const int index = GameRandom::Range(GameRandom::RandomType::levelGen, 0, TieCount());
    // The drawn cell leaves the list; the others keep their order.
    const auto first = list.begin() + static_cast<std::ptrdiff_t>(head_);
    // Drawing index 2 from A, B, C gives C, A, B; C is then taken and A, B remain in order.
    std::rotate(first, first + index, first + index + 1);
    return list[head_++].cell;
}

std::vector<Vec2Int> RuleCostMap::PeekAllMax() const {
    std::vector<Vec2Int> out;
    if (Front().score < minValueToGet) return out;
    const int n = TieCount();
    for (int i = 0; i < n; ++i) out.push_back(list[head_ + i].cell);
    return out;
}

std::vector<Vec2Int> RuleCostMap::GetAllMax() {
    std::vector<Vec2Int> out = PeekAllMax();
    // The cells returned are the first ones of the list, so skipping that many takes exactly them.
    head_ += out.size();
    return out;
}

std::vector<float> RuleCostMap::GetAllValues() const {
    std::vector<float> out;
    out.reserve(List().size());
    for (const Entry& e : List()) out.push_back(e.score);
    return out;
}

// With scores 9, 7, 4 and a count of 2 the result is 7 - 4 = 3; a tie across that border gives 0
// as well.
float RuleCostMap::GetDifOfTwoMaxPositions(int countToGenerate) const {
    if (!listMade || countToGenerate < 1 || ListCount() < countToGenerate + 1) return 0;
    const std::span<const Entry> best = Best(countToGenerate + 1);
    return best[countToGenerate - 1].score - best[countToGenerate].score;
}

std::string RuleCostMap::GetTileText(Vec2Int tile) const {
    std::ostringstream text;
    text << "Tile: (" << tile.x << ", " << tile.y << ")";
    if (const Entry* e = Find(tile))
        text << "\nValue: " << e->score;
    else
        text << "\nNO DATA";
    return text.str();
}

}  // namespace game
