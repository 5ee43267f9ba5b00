// The five overflow handlers.
#include "game/generation/settings/LimiterOverflowHandler.h"

#include <array>

#include "engine/core/TypeRegistry.h"
#include "game/map/RoomType.h"

namespace game {

namespace {
using OverflowData = GenerationLimiter::LimiterOverflowData;

// The cell followed by its four neighbours, in the order the record takes them.
std::array<Vec2Int, 5> WithAdjacent(Vec2Int c) {
    // For (2,3) this gives (2,3), (3,3), (1,3), (2,4), (2,2). Nothing is tested against the board,
    // so a cell at the edge yields neighbours outside it.
    return {c, c + Vec2Int{1, 0}, c + Vec2Int{-1, 0}, c + Vec2Int{0, 1}, c + Vec2Int{0, -1}};
}
}  // namespace

// Null comes back for a null kind, for a kind with no handler set and for an asset of another
// class; `GenerationLimiter::IsCorrect` then records nothing.
LimiterOverflowHandler* LimiterOverflowHandler::Of(const RoomType* type) {
    return type ? dynamic_cast<LimiterOverflowHandler*>(type->LimiterOverflowHandler.Get()) : nullptr;
}

void Default_OverflowHandler::HandleOverflow(const RuleCostMap& costMap, OverflowData& data, int count,
                                             GenerationLimiter&) {
    GenerationLimiter::ForEachMaxKey(costMap, count, [&](Vec2Int c) { data.AddPositions(c); });
}

// Neighbouring tied cells share part of their surroundings, and `AddPositions` drops the repeats:
// (2,3) and (3,3) together record eight cells, not ten.
void AddAdjasent_OverflowHandler::HandleOverflow(const RuleCostMap& costMap, OverflowData& data, int count,
                                                 GenerationLimiter&) {
    GenerationLimiter::ForEachMaxKey(costMap, count, [&](Vec2Int c) {
        for (Vec2Int n : WithAdjacent(c)) data.AddPositions(n);
    });
}

// These cells go to the separate blocked list, which the subtracting handlers never touch.
void Blocked_OverflowHandler::HandleOverflow(const RuleCostMap& costMap, OverflowData& data, int count,
                                             GenerationLimiter&) {
    GenerationLimiter::ForEachMaxKey(costMap, count, [&](Vec2Int c) { data.AddPositions_Blocked(c); });
}

// Takes away only what was recorded before this call, so the order in which kinds are checked
// matters: a kind checked later can add the same cell again.
void Subtract_OverflowHandler::HandleOverflow(const RuleCostMap& costMap, OverflowData& data, int count,
                                              GenerationLimiter&) {
    GenerationLimiter::ForEachMaxKey(costMap, count, [&](Vec2Int c) { data.SubtractPositions(c); });
}

void SubtracAdjasent_OverflowHandler::HandleOverflow(const RuleCostMap& costMap, OverflowData& data,
                                                     int count, GenerationLimiter&) {
    // Each tied cell withdraws itself and its four neighbours, whichever kind recorded them;
    // neighbours that are not in the record are passed over.
    GenerationLimiter::ForEachMaxKey(costMap, count, [&](Vec2Int c) {
        for (Vec2Int n : WithAdjacent(c)) data.SubtractPositions(n);
    });
}

ENGINE_ASSET(Default_OverflowHandler);
ENGINE_ASSET(AddAdjasent_OverflowHandler);
ENGINE_ASSET(Blocked_OverflowHandler);
ENGINE_ASSET(Subtract_OverflowHandler);
ENGINE_ASSET(SubtracAdjasent_OverflowHandler);

}  // namespace game
