// Effects on explosions:
//   BombBoost_Effect        every real explosion reaches further and looks bigger
//   ScatterBombs_Effect     a secret room found by an explosion sets off small blasts around it
//   BlastCookbook_Effect    random blasts once the board is drawn
//   CurseOfTheTower_Effect  random blasts after every hit the player survives
#pragma once

#include "engine/core/Ref.h"
#include "game/run/effects/BossRush_Item_Effect.h"
#include "game/run/effects/EffectHooks.h"
#include "game/run/items/ItemEffect.h"

namespace game {

class Explosion;
class ExplosionResult;
class MainGameLevelMapController;

class BombBoost_Effect : public ItemEffect {
public:
    int rangeIncrease = 1;
    float sizeIncreaseMult = 1.25f;

    void Read(engine::FieldReader& r) override;
    void OnEffectAdd(Args& args) override;
    void OnEffectRemove(Args&) override { hooks.EndLast(); }

private:
    EffectHooks hooks{*this};
};

class ScatterBombs_Effect : public ItemEffect {
public:
    int minBombs = 1, maxBombs = 2;

    void Read(engine::FieldReader& r) override;
    void OnEffectAdd(Args& args) override;
    void OnEffectRemove(Args&) override { hooks.EndLast(); }

private:
    void OnExplosion(const ExplosionResult* result);
    void Scatter(engine::Vec2Int anchor);

    EffectHooks hooks{*this};
    engine::Ref<MainGameLevelMapController> main_;
};

class BlastCookbook_Effect : public LevelStartEffect {
public:
    int explosionsCount_min = 1, explosionsCount_max = 2;

    void Read(engine::FieldReader& r) override;

protected:
    void OnLevelStart(const EffectParts& board) override;
};

class CurseOfTheTower_Effect : public ItemEffect {
public:
    int explosionsCount_min = 1, explosionsCount_max = 2;
    engine::Ref<MainGameLevelMapController> main;

    void Read(engine::FieldReader& r) override;
    void OnEffectAdd(Args& args) override;
    void OnEffectRemove(Args&) override { hooks.EndLast(); }

private:
    EffectHooks hooks{*this};
    Args args_;
};

}  // namespace game
