// The boss rush's victory rule: the level is won when the rush is complete (every board done); a single
// board's completion does not win it.
#pragma once

#include "engine/core/Ref.h"
#include "game/run/bossrush/BossRushController.h"
#include "game/run/level/VictoryBehaviour.h"

namespace game {

class BossRush_VictoryBehaviour : public VictoryBehaviour {
public:
    explicit BossRush_VictoryBehaviour(game::BossRushController* controller) : BossRushController(controller) {}
    ~BossRush_VictoryBehaviour() override { OnRemove(); }

    engine::Ref<game::BossRushController> BossRushController;

    void OnAdd() override {
        if (game::BossRushController* c = BossRushController.Get(); c && !hook_)
            hook_ = c->OnComplete.Add([] { InvokeVictory(); });
    }
    void OnRemove() override {
        if (game::BossRushController* c = BossRushController.Get(); c && hook_) c->OnComplete.Remove(hook_);
        hook_ = 0;
    }

private:
    engine::ListenerId hook_ = 0;
};

}  // namespace game
