// Heart-container effects: items that add containers or hearts when they are gained and take the
// containers back when they are lost. A continued run adds its items again without adding their containers
// or hearts a second time (the saved hearts hold them already).
//   HeartBow_Effect      an empty container; while held, every red heart picked up heals one more
//   Breakfast_Effect     a filled container
//   ChestPlate_Effect    two blue hearts (nothing to take back)
//   CursedHeart_Effect   two filled containers, healed to full, but a heart lost at every level start
//   Gumboots             two filled containers, but active items are no longer recharged at level start
#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Assets.h"
#include "engine/core/Ref.h"
#include "game/run/effects/EffectHooks.h"
#include "game/run/items/ItemEffect.h"
#include "game/run/player/HpObject.h"

namespace game {

class PlayerHPController;

// The base of these effects: containers added and taken back through the player's hearts, with the item's
// object as their source. A switch-off takes back the containers its switch-on added: fewer than asked for
// when the heart slots were full; on a continued run, the ones the saved hearts hold.
class ContainerEffect : public GameLoadItemEffect {
protected:
    // Adds `count` containers (filled, or empty), unless the run was just continued; false then.
    bool GainContainers(const Args& args, int count, bool empty);
    // Takes back the containers of the latest switch-on.
    void LoseContainers(const Args& args);

    EffectHooks hooks{*this};

private:
    std::vector<int> gained_;  // containers added, by switch-on
};

class HeartBow_Effect : public ContainerEffect {
public:
    engine::AssetRef<HpObject> redHeart;

    void Read(engine::FieldReader& r) override;
    void OnEffectAdd(Args& args) override;
    void OnEffectRemove(Args& args) override;
};

class Breakfast_Effect : public ContainerEffect {
public:
    engine::AssetRef<engine::AudioClip> playSound;

    void Read(engine::FieldReader& r) override;
    void OnEffectAdd(Args& args) override;
    void OnEffectRemove(Args& args) override;
};

class ChestPlate_Effect : public ContainerEffect {
public:
    engine::Ref<game::PlayerHPController> playerHPController;
    engine::AssetRef<HpObject> blueHeart;

    void Read(engine::FieldReader& r) override;
    void OnEffectAdd(Args& args) override;
    void OnEffectRemove(Args&) override {}
};

class CursedHeart_Effect : public ContainerEffect {
public:
    engine::Ref<PlayerHPController> hpController;

    void OnEffectAdd(Args& args) override;
    void OnEffectRemove(Args& args) override;
};

class Gumboots : public ContainerEffect {
public:
    engine::AssetRef<engine::AudioClip> playSound;

    void Read(engine::FieldReader& r) override;
    void OnEffectAdd(Args& args) override;
    void OnEffectRemove(Args& args) override;

private:
    int on_ = 0;  // switch-ons held: the recharge comes back with the last switch-off
};

}  // namespace game
