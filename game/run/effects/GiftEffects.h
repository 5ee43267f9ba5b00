// Effects that give items:
//   Present_Effect   one item from the treasure pool when gained (not again on a continued run)
//   LostSoul_Effect  a passive item from the treasure pool for every level won without taking damage; its
//                    icon glows while the level is still clean
// The item given is shown in a pop-up beside the giver.
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "game/run/effects/EffectHooks.h"
#include "game/run/items/ItemEffect.h"

namespace game {

class ItemPoolController;
class Player;

class Present_Effect : public GameLoadItemEffect {
public:
    engine::TemplateRef gameUI_ItemShower_Element;

    void Read(engine::FieldReader& r) override;
    void OnEffectAdd(Args& args) override;
    void OnEffectRemove(Args&) override {}
};

class LostSoul_Effect : public ItemEffect {
public:
    bool canUse = false;
    engine::Ref<Item> item;
    engine::Ref<ItemPoolController> poolController;
    engine::Ref<game::Player> player;
    engine::TemplateRef gameUI_ItemShower_Element;

    void Read(engine::FieldReader& r) override;
    void OnEffectAdd(Args& args) override;
    void OnEffectRemove(Args&) override { hooks.EndLast(); }

private:
    void OnVictory();  // at a level's start: the soul is ready again
    void OnNewLevel();  // a level won
    void SetGlow(bool on) const;

    EffectHooks hooks{*this};
    Args args_;
};

}  // namespace game
