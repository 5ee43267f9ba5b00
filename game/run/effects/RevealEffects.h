// Effects that uncover secret rooms:
//   MoneyIsPower        once the board is drawn, a secret room for every `goldPerTrigger` gold held
//   CrystalBall_Effect  a secret room at every level start
//   EvilDice_Effect     whenever a secret room is found: by chance another one, else by chance a heart lost
#pragma once

#include "engine/core/Ref.h"
#include "game/run/effects/BossRush_Item_Effect.h"
#include "game/run/effects/EffectHooks.h"

namespace game {

class MainGameLevelMapController;

class MoneyIsPower : public LevelStartEffect {
public:
    int goldPerTrigger = 30;

    void Read(engine::FieldReader& r) override;

protected:
    void OnLevelStart(const EffectParts& board) override;
};

class CrystalBall_Effect : public LevelStartEffect {
public:
    CrystalBall_Effect() : LevelStartEffect(true) {}

protected:
    void OnLevelStart(const EffectParts& board) override;
};

class EvilDice_Effect : public ItemEffect {
public:
    float unlockAnotherChance = 0;
    float takeDamageChance = 0;
    engine::Ref<MainGameLevelMapController> main;

    void Read(engine::FieldReader& r) override;
    void OnEffectAdd(Args& args) override;
    void OnEffectRemove(Args&) override { hooks.EndLast(); }

private:
    void Roll();

    EffectHooks hooks{*this};
    Args args_;
};

}  // namespace game
