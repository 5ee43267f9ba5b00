// The level-start effects' base.
#include "game/run/effects/BossRush_Item_Effect.h"

#include "game/board/hub/LevelMapRenderer.h"
#include "game/board/hub/MainGameLevelMapController.h"
#include "game/board/hub/LevelBuses.h"
#include "game/run/effects/EffectSupport.h"

namespace game {

// Ties an effect to the start of a level. The base class keeps the arguments and listens for a
// boss rush's new level; LevelStartEffect adds the normal level's event, and its paths meet in
// Run, which hands the board to OnLevelStart.
void BossRush_Item_Effect::OnEffectAdd(Args& added) {
    args = added;
    hooks.Begin();
    hooks.On(nullptr, LevelBuses::OnNewLevelFistLoop, [this] { BossRushNewLevelFirstLoop(); });
}

void BossRush_Item_Effect::OnEffectRemove(Args& removed) {
    args = removed;
    hooks.EndLast();
}

void LevelStartEffect::OnEffectAdd(Args& added) {
    // Has to come first: it opens the hook group that the subscriptions below join, so the base's
    // EndLast drops them all together.
    BossRush_Item_Effect::OnEffectAdd(added);
    const EffectParts parts(added);
    main = parts.hub;
    // One of the two moments is used, never both, so a normal level start doesn't run the effect
    // twice.
    if (atLevelStarted_) {
        if (MainGameLevelMapController* hub = parts.hub) hooks.On(hub, hub->levelStarted, [this] { Run(); });
    } else if (LevelMapRenderer* renderer = parts.renderer()) {
        hooks.On(renderer, renderer->onRenderEnded, [this] { Run(); });
    }
}

void LevelStartEffect::OnBossRushLevel(Args& bossRush) {
    // A board found when the effect was added is kept; the boss rush's own fills in only if there
    // was none.
    if (!main) main = EffectParts(bossRush).hub;
    Run();
}

void LevelStartEffect::Run() {
    // Working on a copy keeps the stored arguments free of this board.
    Args board = args;
    board.external.mainGameController = main.Get();
    OnLevelStart(EffectParts(board));
}

}  // namespace game
