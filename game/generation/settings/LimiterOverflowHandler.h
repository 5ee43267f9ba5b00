// What the generation limiter records when a kind's check runs: each kind names one handler, which turns the
// wanted cells and the cells tied with them into cells for the overflow patcher.
#pragma once

#include "engine/core/Assets.h"
#include "game/generation/settings/GenerationLimiter.h"

namespace game {

class RoomType;

class LimiterOverflowHandler : public engine::DataAsset {
public:
    virtual void HandleOverflow(const RuleCostMap& costMap, GenerationLimiter::LimiterOverflowData& data,
                                int countRoomsToGen, GenerationLimiter& limiter) = 0;

    // The handler a room kind names, or null.
    static LimiterOverflowHandler* Of(const RoomType* type);
};

// Records the cells, to be patched by closing an exit that points at them.
class Default_OverflowHandler : public LimiterOverflowHandler {
public:
    void HandleOverflow(const RuleCostMap& costMap, GenerationLimiter::LimiterOverflowData& data,
                        int countRoomsToGen, GenerationLimiter& limiter) override;
};

// Records the cells and their four neighbours (off-board ones too).
class AddAdjasent_OverflowHandler : public LimiterOverflowHandler {
public:
    void HandleOverflow(const RuleCostMap& costMap, GenerationLimiter::LimiterOverflowData& data,
                        int countRoomsToGen, GenerationLimiter& limiter) override;
};

// Records the cells as closed in, to be patched by opening an exit towards them.
class Blocked_OverflowHandler : public LimiterOverflowHandler {
public:
    void HandleOverflow(const RuleCostMap& costMap, GenerationLimiter::LimiterOverflowData& data,
                        int countRoomsToGen, GenerationLimiter& limiter) override;
};

// Takes the cells out of the record, so that no patch touches them.
class Subtract_OverflowHandler : public LimiterOverflowHandler {
public:
    void HandleOverflow(const RuleCostMap& costMap, GenerationLimiter::LimiterOverflowData& data,
                        int countRoomsToGen, GenerationLimiter& limiter) override;
};

// Takes the cells and their four neighbours out of the record.
class SubtracAdjasent_OverflowHandler : public LimiterOverflowHandler {
public:
    void HandleOverflow(const RuleCostMap& costMap, GenerationLimiter::LimiterOverflowData& data,
                        int countRoomsToGen, GenerationLimiter& limiter) override;
};

}  // namespace game
