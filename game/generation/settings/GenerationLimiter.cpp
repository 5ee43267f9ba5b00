// The generation limiter and its overflow record.
#include "game/generation/settings/GenerationLimiter.h"

#include <algorithm>

#include "engine/core/TypeRegistry.h"
#include "game/generation/settings/LimiterOverflowHandler.h"
#include "game/map/RoomType.h"

namespace game {

namespace {
// A linear search before each insertion keeps the cells unique and in the order they were first
// recorded.
void AddUnique(std::vector<Vec2Int>& list, Vec2Int pos) {
    if (std::find(list.begin(), list.end(), pos) == list.end()) list.push_back(pos);
}
}  // namespace

void GenerationLimiter::LimiterData::Read(engine::FieldReader& r) {
    r.Required("roomType", roomType);
    r.Required("maxCount", maxCount);
}

void GenerationLimiter::LimiterOverflowData::AddPositions(Vec2Int pos) {
    AddUnique(positions, pos);
}

void GenerationLimiter::LimiterOverflowData::AddPositions(const std::vector<Vec2Int>& pos) {
    for (Vec2Int p : pos) AddUnique(positions, p);
}

void GenerationLimiter::LimiterOverflowData::AddPositions_Blocked(Vec2Int pos) {
    AddUnique(blockedPositions, pos);
}

void GenerationLimiter::LimiterOverflowData::AddPositions_Blocked(const std::vector<Vec2Int>& pos) {
    for (Vec2Int p : pos) AddUnique(blockedPositions, p);
}

// Only `positions` shrinks here; `blockedPositions` is left alone. A cell that was never recorded
// is skipped.
void GenerationLimiter::LimiterOverflowData::SubtractPositions(const std::vector<Vec2Int>& pos) {
    for (Vec2Int p : pos) SubtractPositions(p);
}

void GenerationLimiter::LimiterOverflowData::SubtractPositions(Vec2Int pos) {
    auto it = std::find(positions.begin(), positions.end(), pos);
    if (it != positions.end()) positions.erase(it);
}

// `Best` returns the wanted entries plus those tied with the last of them, so the surplus is its
// size minus `roomCount`. With scores 9, 7, 7, 7, 5 and two rooms wanted it holds four entries,
// which gives 2. A list that is too short gives the largest int, which no smaller limit accepts.
int GenerationLimiter::SecretRoomLimiter::GetCostMapMaxCount(const RuleCostMap& costMap, int roomCount) {
    if (costMap.ListCount() < roomCount) return INT_MAX;
    if (roomCount <= 0) return 0;
    return static_cast<int>(costMap.Best(roomCount).size()) - roomCount;
}

bool GenerationLimiter::SecretRoomLimiter::IsCorrect(const RuleCostMap& costMap, int roomCount) {
    const int count = GetCostMapMaxCount(costMap, roomCount);
    if (count > maxPositionsCount) return false;
    // Reached only on acceptance, so a refused kind leaves the overall count as it was. The
    // overall maximum is not tested here; `IsCorrect_Overall` does that separately.
    main->AddCount(count);
    return true;
}

void GenerationLimiter::Read(engine::FieldReader& r) {
    r.Field("limiterDatas", limiterDatas);
    r.Required("maxOverallCount", maxOverallCount);
}

void GenerationLimiter::Validate(engine::ContentProblems& problems) const {
    if (maxOverallCount < 0) Problem(problems, "maxOverallCount", "must not be negative");
    for (size_t i = 0; i < limiterDatas.size(); ++i)
        if (limiterDatas[i].maxCount < 0)
            Problem(problems, "limiterDatas[" + std::to_string(i) + "].maxCount", "must not be negative");
}

// The verdict is taken first and the handler cannot change it. The handler runs on refusal too, so
// the cells of a refused kind still reach the overflow record. A kind without a handler is only
// checked.
bool GenerationLimiter::IsCorrect(const game::RoomType* RoomType, const RuleCostMap& costMap, int RoomCount) {
    const bool result = GetLimiter(RoomType).IsCorrect(costMap, RoomCount);
    if (LimiterOverflowHandler* handler = LimiterOverflowHandler::Of(RoomType))
        handler->HandleOverflow(costMap, limiterOverflowData, RoomCount, *this);
    return result;
}

GenerationLimiter::SecretRoomLimiter GenerationLimiter::GetLimiter(const game::RoomType* roomType) {
    SecretRoomLimiter limiter;
    limiter.RoomType = roomType;
    // The returned limiter points back at this object to add its count, so it must not outlive it.
    limiter.main = this;
    limiter.maxPositionsCount = GetData(roomType).maxCount;
    return limiter;
}

GenerationLimiter::LimiterData GenerationLimiter::GetData(const game::RoomType* roomType) const {
    // The first entry for a kind wins; a later duplicate has no effect. A listed `maxCount` of 0
    // accepts the kind only when no extra cell ties.
    for (const LimiterData& data : limiterDatas)
        if (data.roomType.Get() == roomType) return data;
    // An unlisted kind is still limited: up to nine surplus cells pass, and ten are refused.
    LimiterData fallback;
    fallback.roomType.Set(roomType);
    fallback.maxCount = kDefaultMaxCount;
    return fallback;
}

std::vector<Vec2Int> GenerationLimiter::GetCostMapMaxKeys(const RuleCostMap& costMap, int roomCount) {
    std::vector<Vec2Int> out;
    ForEachMaxKey(costMap, roomCount, [&](Vec2Int cell) { out.push_back(cell); });
    return out;
}

ENGINE_ASSET(GenerationLimiter);

}  // namespace game
