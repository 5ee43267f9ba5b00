// The level's global buses that the board listens to and the run raises. They are declared here, below the
// run, so that the board never includes the run's headers (the run builds on the board); the run's classes
// expose them under their own names: GameVictoryController::OnVictory,
// PlayerActionController::ActionPerformed / NextFreameArfterACtion and BossRushController::OnNewLevelFistLoop. Static, so they outlive every scene;
// listeners are added with an owner and are skipped once it is destroyed.
#pragma once

#include "engine/core/Event.h"

namespace game {

struct LevelBuses {
    // The level counts as won (the board hub starts its victory routine).
    static inline engine::Event<> OnVictory;
    // After every successful item use (the error room jumps, level timers count).
    static inline engine::Event<> ActionPerformed;
    // On a later frame than the action (the boss rush switches boards).
    static inline engine::Event<> NextFreameArfterACtion;
    // A boss-rush board is shown for the first time, after the very first board (level-start effects act
    // on it as on a new level).
    static inline engine::Event<> OnNewLevelFistLoop;
};

}  // namespace game
