// Effects on active items' charges and slots:
//   TheBattery_Effect    every tool with charges holds one more (also tools gained later)
//   Backpack_Effect      more active item slots
//   Habit_Effect         a chance to charge a tool after every hit survived
//   JumperCables_Effect  a chance to charge a tool for every secret room found
// A charge given flies from the item's icon to the active items.
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "game/run/effects/EffectHooks.h"
#include "game/run/items/ItemEffect.h"

namespace game {

class IGameHud;
class PlayerItemsController;

class TheBattery_Effect : public ItemEffect {
public:
    void OnEffectAdd(Args& args) override;
    // The held tools lose the extra charge again, and none keeps more charges than it can hold.
    void OnEffectRemove(Args& args) override;

private:
    EffectHooks hooks{*this};
};

class Backpack_Effect : public ItemEffect {
public:
    int slotsToAdd = 1;

    void Read(engine::FieldReader& r) override;
    void OnEffectAdd(Args& args) override;
    void OnEffectRemove(Args& args) override;
};

// The base of the two chance chargers.
class ChargeOnEventEffect : public ItemEffect {
public:
    float chanceToCharge = 0;
    engine::Ref<game::PlayerItemsController> playerItemsController;
    engine::Ref<IGameHud> main;
    engine::TemplateRef cahrgeAnim;
    engine::Ref<Item> item;

    void Read(engine::FieldReader& r) override;
    void OnEffectRemove(Args&) override { hooks.EndLast(); }

protected:
    // Keeps the parts and starts a switch-on's listeners.
    void TakeParts(const Args& args);
    // With the chance: one charge to a random tool that can take one, and a charge icon flying (also when
    // no tool could take it).
    void TryCharge();

    EffectHooks hooks{*this};
};

class Habit_Effect : public ChargeOnEventEffect {
public:
    void OnEffectAdd(Args& args) override;
};

class JumperCables_Effect : public ChargeOnEventEffect {
public:
    void OnEffectAdd(Args& args) override;
};

}  // namespace game
