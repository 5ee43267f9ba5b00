// A victory rule: decides when a level counts as won and then raises the static victory bus. The normal rule
// waits for the secret-room counters; the boss rush installs its own.
#pragma once

#include "engine/core/Event.h"
#include "game/board/hub/LevelBuses.h"

namespace game {

class VictoryBehaviour {
public:
    virtual ~VictoryBehaviour() = default;
    // Hooked when the rule becomes current and unhooked when it is replaced.
    virtual void OnAdd() = 0;
    virtual void OnRemove() = 0;

    // The level is won: raises GameVictoryController::OnVictory.
    static void InvokeVictory() { LevelBuses::OnVictory.Invoke(); }
};

}  // namespace game
