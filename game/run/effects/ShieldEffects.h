// Shields: effects that cancel a hit before it is taken (its change set to -100, which the hearts ignore),
// each with its sound and a pop-up of the item:
//   HolyShield_Effect  the first hit of every level that the player would survive; its icon glows while armed
//   Lifeguard_Effect   the first hit of every level that the player would not survive
//   Infamy_Effect      any hit, by chance
// Several shields cancel in the order they were gained; once one has cancelled a hit, the others see a change
// that is not above 0 (the armed ones stay armed; Infamy still draws).
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Assets.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "game/run/effects/EffectHooks.h"
#include "game/run/items/ItemEffect.h"

namespace game {

class PlayerHPController;

// The base: the cancelled hit, the sound, the pop-up and the icon's glow.
class ShieldEffect : public ItemEffect {
public:
    engine::Ref<Item> item;
    engine::AssetRef<engine::AudioClip> PlaySound;
    engine::TemplateRef gameUI_ItemShower_Element;

    void Read(engine::FieldReader& r) override;
    void OnEffectRemove(Args&) override { hooks.EndLast(); }

protected:
    static constexpr int kCancelled = -100;
    // Keeps the item and starts a switch-on's listeners on the level start (armed) and the damage requests.
    void Hook(const Args& args, bool armOnLevelStart);
    // Whether this hit is the one to cancel.
    virtual bool Blocks(const PlayerHPController& hearts, int change) = 0;
    virtual void OnArmed() {}
    void SetGlow(bool on) const;

    bool canUse = false;
    EffectHooks hooks{*this};
    engine::Ref<PlayerHPController> hearts_;
};

class HolyShield_Effect : public ShieldEffect {
public:
    Item::ItemInternalEventArgs itemArgs;

    void OnEffectAdd(Args& args) override;

protected:
    bool Blocks(const PlayerHPController& hearts, int change) override;
    void OnArmed() override;
};

class Lifeguard_Effect : public ShieldEffect {
public:
    Item::ItemInternalEventArgs args;

    void OnEffectAdd(Args& args) override;

protected:
    bool Blocks(const PlayerHPController& hearts, int change) override;
};

class Infamy_Effect : public ShieldEffect {
public:
    float chanceToBlock = 0;

    void Read(engine::FieldReader& r) override;
    void OnEffectAdd(Args& args) override;

protected:
    bool Blocks(const PlayerHPController& hearts, int change) override;
};

}  // namespace game
