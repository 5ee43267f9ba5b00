// The five overflow handlers.
#include "game/generation/settings/LimiterOverflowHandler.h"

#include "engine/core/TypeRegistry.h"
#include "game/map/RoomType.h"

namespace game {

namespace {
using OverflowData = GenerationLimiter::LimiterOverflowData;

// The cell followed by its four neighbours, in the order the record takes them.
std::vector<Vec2Int> WithAdjacent(Vec2Int c) {
    return {c, c + Vec2Int{1, 0}, c + Vec2Int{-1, 0}, c + Vec2Int{0, 1}, c + Vec2Int{0, -1}};
}
}  // namespace

LimiterOverflowHandler* LimiterOverflowHandler::Of(const RoomType* type) {
    return type ? dynamic_cast<LimiterOverflowHandler*>(type->LimiterOverflowHandler.Get()) : nullptr;
}

void Default_OverflowHandler::HandleOverflow(const RuleCostMap& costMap, OverflowData& data, int count,
                                             GenerationLimiter&) {
    data.AddPositions(GenerationLimiter::GetCostMapMaxKeys(costMap, count));
}

void AddAdjasent_OverflowHandler::HandleOverflow(const RuleCostMap& costMap, OverflowData& data, int count,
                                                 GenerationLimiter&) {
    for (Vec2Int c : GenerationLimiter::GetCostMapMaxKeys(costMap, count)) data.AddPositions(WithAdjacent(c));
}

void Blocked_OverflowHandler::HandleOverflow(const RuleCostMap& costMap, OverflowData& data, int count,
                                             GenerationLimiter&) {
    data.AddPositions_Blocked(GenerationLimiter::GetCostMapMaxKeys(costMap, count));
}

void Subtract_OverflowHandler::HandleOverflow(const RuleCostMap& costMap, OverflowData& data, int count,
                                              GenerationLimiter&) {
    data.SubtractPositions(GenerationLimiter::GetCostMapMaxKeys(costMap, count));
}

void SubtracAdjasent_OverflowHandler::HandleOverflow(const RuleCostMap& costMap, OverflowData& data,
                                                     int count, GenerationLimiter&) {
    for (Vec2Int c : GenerationLimiter::GetCostMapMaxKeys(costMap, count))
        data.SubtractPositions(WithAdjacent(c));
}

ENGINE_ASSET(Default_OverflowHandler);
ENGINE_ASSET(AddAdjasent_OverflowHandler);
ENGINE_ASSET(Blocked_OverflowHandler);
ENGINE_ASSET(Subtract_OverflowHandler);
ENGINE_ASSET(SubtracAdjasent_OverflowHandler);

}  // namespace game
