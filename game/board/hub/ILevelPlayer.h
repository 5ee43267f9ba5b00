// The player as the board hub sees it: the hub hands the level input's actions on the cursor cell to it,
// heals it when a level restarts, and ends the level in defeat when it dies. `Player` (game/run/player/)
// implements it; the board reaches the player only through this, because the run builds on the board.
#pragma once

#include <functional>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace game {

class MainGameLevelMapController;

class ILevelPlayer {
public:
    virtual ~ILevelPlayer() = default;

    // The level input's accept, activate and alternative actions, aimed at a cell ((-1,-1): none selected).
    virtual void SwitchActiveItem(MainGameLevelMapController& main, engine::Vec2Int tilePos) = 0;
    virtual void UseCurentItem(MainGameLevelMapController& main, engine::Vec2Int tilePos) = 0;
    virtual void UseCurentItem_Alt(MainGameLevelMapController& main, engine::Vec2Int tilePos) = 0;
    // Fills every empty heart container (a level restart).
    virtual void HealToFullRedHP() = 0;
    // The player died (the hearts' afterDeath); never called once `owner` is destroyed.
    virtual void AddAfterDeathListener(const engine::Object& owner, std::function<void()> listener) = 0;
};

}  // namespace game
