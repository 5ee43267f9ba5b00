// The normal victory rule: the level is won when every secret room of it has been found (the counters'
// onVictory).
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/board/hub/GameRoomCounter.h"
#include "game/run/level/VictoryBehaviour.h"

namespace game {

class Normal_VictoryBhaviour : public VictoryBehaviour {
public:
    explicit Normal_VictoryBhaviour(GameRoomCounter* counter_) : counter(counter_) {}
    ~Normal_VictoryBhaviour() override { OnRemove(); }

    engine::Ref<GameRoomCounter> counter;

    void OnAdd() override {
        if (GameRoomCounter* c = counter.Get(); c && !hook_)
            hook_ = c->onVictory.Add([] { InvokeVictory(); });
    }
    void OnRemove() override {
        if (GameRoomCounter* c = counter.Get(); c && hook_) c->onVictory.Remove(hook_);
        hook_ = 0;
    }

private:
    engine::ListenerId hook_ = 0;
};

}  // namespace game
