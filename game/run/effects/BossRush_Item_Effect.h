// The base of the effects that act when a level starts: besides their own level-start event, each runs its
// level-start action on every board of a boss rush when that board is shown for the first time (the boss
// rush raises its first-showing event then; the first board gets the level's own events). Subclasses call
// OnEffectAdd and OnEffectRemove of this base first: it keeps the arguments and starts the switch-on's
// listeners, to which the subclass adds its own.
#pragma once

#include "engine/core/Ref.h"
#include "game/run/effects/EffectHooks.h"
#include "game/run/items/ItemEffect.h"

namespace game {

struct EffectParts;
class MainGameLevelMapController;

class BossRush_Item_Effect : public ItemEffect {
public:
    Args args;  // of the latest switch-on or switch-off

    void OnEffectAdd(Args& added) override;
    void OnEffectRemove(Args& removed) override;
    // The level-start action, on the board shown.
    virtual void OnBossRushLevel(Args& args) = 0;

protected:
    void BossRushNewLevelFirstLoop() { OnBossRushLevel(args); }

    EffectHooks hooks{*this};
};

// The base of the board effects that act at the start of every level: once its board is drawn (or, for some,
// as the level starts), and on every boss-rush board's first showing, each time on the board shown.
class LevelStartEffect : public BossRush_Item_Effect {
public:
    engine::Ref<MainGameLevelMapController> main;  // the board hub, kept at the switch-on

    void OnEffectAdd(Args& added) override;
    void OnBossRushLevel(Args& bossRush) override;

protected:
    // `atLevelStarted`: the action runs when the level starts (its drawing begins) rather than once drawn.
    explicit LevelStartEffect(bool atLevelStarted = false) : atLevelStarted_(atLevelStarted) {}
    virtual void OnLevelStart(const EffectParts& board) = 0;

private:
    void Run();

    bool atLevelStarted_;
};

}  // namespace game
