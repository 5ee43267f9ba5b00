// Scored cells for the placement rules.
#include "game/generation/settings/RuleCostMap.h"

#include <algorithm>
#include <cstdint>
#include <sstream>

#include "game/foundation/random/GameRandom.h"

namespace game {

// The slot of a cell in the index table: its own, or the empty one where it would go (linear probing).
size_t RuleCostMap::SlotOf(Vec2Int key) const {
    const size_t mask = index_.size() - 1;
    size_t slot =
        ((static_cast<std::uint32_t>(key.x) * 73856093u) ^ (static_cast<std::uint32_t>(key.y) * 19349663u)) &
        mask;
    while (index_[slot] != 0 && secretRoomMap[index_[slot] - 1].cell != key) slot = (slot + 1) & mask;
    return slot;
}

const RuleCostMap::Entry* RuleCostMap::Find(Vec2Int key) const {
    if (index_.empty()) return nullptr;
    const int entry = index_[SlotOf(key)];
    return entry ? &secretRoomMap[entry - 1] : nullptr;
}

RuleCostMap::Entry* RuleCostMap::Find(Vec2Int key) {
    return const_cast<Entry*>(static_cast<const RuleCostMap*>(this)->Find(key));
}

void RuleCostMap::Insert(Vec2Int key, float score) {
    if (secretRoomMap.empty()) secretRoomMap.reserve(64);  // a rule scores a few dozen cells
    secretRoomMap.push_back({key, score, static_cast<int>(secretRoomMap.size())});
    if (secretRoomMap.size() * 2 > index_.size()) {
        // Keep the table at most half full: grow it and enter every cell again.
        index_.assign(std::max<size_t>(128, index_.size() * 2), 0);
        for (size_t i = 0; i < secretRoomMap.size(); ++i)
            index_[SlotOf(secretRoomMap[i].cell)] = static_cast<int>(i) + 1;
        return;
    }
    index_[SlotOf(key)] = static_cast<int>(secretRoomMap.size());
}

void RuleCostMap::AddValue(Vec2Int key, float valueToAdd) {
    if (Entry* e = Find(key))
        e->score += valueToAdd;
    else
        Insert(key, valueToAdd);
}

void RuleCostMap::SetValue(Vec2Int key, float value) {
    if (Entry* e = Find(key))
        e->score = value;
    else
        Insert(key, value);
}

float RuleCostMap::GetValue(Vec2Int key) const {
    const Entry* e = Find(key);
    return e ? e->score : 0.0f;
}

void RuleCostMap::ReSort() {
    list = secretRoomMap;
    std::sort(list.begin(), list.end(), [](const Entry& a, const Entry& b) {
        return a.score != b.score ? a.score > b.score : a.order < b.order;
    });
    listMade = true;
}

bool RuleCostMap::CanGetMax() const {
    return !list.empty() && !(list.front().score < minValueToGet);
}

Vec2Int RuleCostMap::GetMaxKey() {
    const Vec2Int cell = list.front().cell;
    list.erase(list.begin());
    return cell;
}

Vec2Int RuleCostMap::PeekMaxKey() const {
    return list.front().cell;
}

int RuleCostMap::TieCount() const {
    for (size_t i = 1; i < list.size(); ++i)
        if (list[i].score < list.front().score) return static_cast<int>(i);
    return 1;
}

Vec2Int RuleCostMap::GetMaxKey_Randomized() {
    const int index = GameRandom::Range(GameRandom::RandomType::levelGen, 0, TieCount());
    const Vec2Int cell = list[index].cell;
    list.erase(list.begin() + index);
    return cell;
}

std::vector<Vec2Int> RuleCostMap::PeekAllMax() const {
    std::vector<Vec2Int> out;
    if (list.front().score < minValueToGet) return out;
    const int n = TieCount();
    for (int i = 0; i < n; ++i) out.push_back(list[i].cell);
    return out;
}

std::vector<Vec2Int> RuleCostMap::GetAllMax() {
    std::vector<Vec2Int> out = PeekAllMax();
    list.erase(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(out.size()));
    return out;
}

std::vector<float> RuleCostMap::GetAllValues() const {
    std::vector<float> out;
    out.reserve(list.size());
    for (const Entry& e : list) out.push_back(e.score);
    return out;
}

float RuleCostMap::GetDifOfTwoMaxPositions(int countToGenerate) const {
    if (!listMade || countToGenerate < 1 || ListCount() < countToGenerate + 1) return 0;
    return list[countToGenerate - 1].score - list[countToGenerate].score;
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
