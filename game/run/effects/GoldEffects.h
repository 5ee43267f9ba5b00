// Gold effects:
//   PiggyBank_effect   gold (a random amount) for every hit the player is about to take
//   PocketSafe_Effect  a higher gold cap while held
//   WoodenNickel_Effect a chance of a coin for every secret room found
//   AddGoldOnItemAdd   gold once, when gained
//   AQuarter_Effect    gold once, when gained, flying to the gold counter
//   DeadEye_Effect     more gold for the secret room found at a given combo
// The one-off gifts are not given again when a continued run adds its items back.
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "game/run/effects/EffectHooks.h"
#include "game/run/items/ItemEffect.h"

namespace game {

class IGameHud;
class Player;

class PiggyBank_effect : public ItemEffect {
public:
    int minGold = 1, maxGold = 3;
    engine::TemplateRef prefab;  // not read
    Args args;

    void Read(engine::FieldReader& r) override;
    void OnEffectAdd(Args& added) override;
    void OnEffectRemove(Args&) override { hooks.EndLast(); }

private:
    EffectHooks hooks{*this};
};

class PocketSafe_Effect : public ItemEffect {
public:
    int newMaxGold = 199;
    int oldMaxGold = 99;

    void Read(engine::FieldReader& r) override;
    void OnEffectAdd(Args& args) override;
    // The old cap comes back with the last switch-off, gold above it is cut down, and the counter hears it.
    void OnEffectRemove(Args& args) override;

private:
    int on_ = 0;
};

class WoodenNickel_Effect : public ItemEffect {
public:
    float coinDropChance = 0.5f;
    engine::Ref<game::Player> Player;
    engine::Ref<IGameHud> main;
    engine::Ref<Item> item;
    engine::TemplateRef coinAnim;

    void Read(engine::FieldReader& r) override;
    void OnEffectAdd(Args& args) override;
    void OnEffectRemove(Args&) override { hooks.EndLast(); }

private:
    EffectHooks hooks{*this};
};

class AddGoldOnItemAdd : public GameLoadItemEffect {
public:
    int AddGoldOnStart = 0;

    void Read(engine::FieldReader& r) override;
    void OnEffectAdd(Args& args) override;
    void OnEffectRemove(Args&) override {}
};

class AQuarter_Effect : public GameLoadItemEffect {
public:
    int goldAdd = 25;

    void Read(engine::FieldReader& r) override;
    void OnEffectAdd(Args& args) override;
    void OnEffectRemove(Args&) override {}
};

class DeadEye_Effect : public ItemEffect {
public:
    int comboReq = 5;
    int goldIncrease = 3;

    void Read(engine::FieldReader& r) override;
    void OnEffectAdd(Args& args) override;
    void OnEffectRemove(Args&) override { hooks.EndLast(); }

private:
    EffectHooks hooks{*this};
};

}  // namespace game
