// Effects that heal a heart when something happens, each showing a heart flying from the item's icon to the
// hearts panel:
//   Pyromaniac_Effect     a chance of a red heart after every real explosion
//   TipJar_Effect         a chance of a red heart for every coin gained
//   VampireCharm_Effect   a chance of a red heart for every secret room found
//   YumHeartEffect        a red heart at every level start
//   BlueHeartBook_Effect  a blue heart at every level start, unless one is still held
#pragma once

#include "engine/core/Assets.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "game/run/effects/EffectHooks.h"
#include "game/run/items/ItemEffect.h"
#include "game/run/player/HpObject.h"

namespace game {

class IGameHud;
class PlayerHPController;

// The base: what a heart gain needs (the HUD, the hearts, the item, the flying heart's template), taken
// when the effect is switched on.
class HeartGainEffect : public ItemEffect {
public:
    engine::Ref<IGameHud> main;
    engine::Ref<game::PlayerHPController> playerHPController;
    engine::Ref<Item> item;
    engine::TemplateRef hpAnim;

    void Read(engine::FieldReader& r) override;
    void OnEffectRemove(Args&) override { hooks.EndLast(); }

protected:
    // Keeps the parts and starts a switch-on's listeners.
    void TakeParts(const Args& args);
    // One heart of the kind, when it can be picked up, with its flying heart.
    void Gain(const HpObject* kind, float iconScale = 0.2f);
    bool CanGain(const HpObject* kind) const;

    EffectHooks hooks{*this};
};

class Pyromaniac_Effect : public HeartGainEffect {
public:
    float chanceToActivate = 0;
    engine::AssetRef<HpObject> redHeart;

    void Read(engine::FieldReader& r) override;
    void OnEffectAdd(Args& args) override;
};

class TipJar_Effect : public HeartGainEffect {
public:
    engine::AssetRef<HpObject> redHeart;
    float chanceActivatePerCoin = 0.03f;

    void Read(engine::FieldReader& r) override;
    void OnEffectAdd(Args& args) override;
};

class VampireCharm_Effect : public HeartGainEffect {
public:
    float chanceToActivate = 0;
    engine::AssetRef<HpObject> redHeart;

    void Read(engine::FieldReader& r) override;
    void OnEffectAdd(Args& args) override;
};

class YumHeartEffect : public HeartGainEffect {
public:
    engine::AssetRef<HpObject> redHeart;

    void Read(engine::FieldReader& r) override;
    void OnEffectAdd(Args& args) override;
};

class BlueHeartBook_Effect : public HeartGainEffect {
public:
    engine::AssetRef<HpObject> blueHeart;

    void Read(engine::FieldReader& r) override;
    void OnEffectAdd(Args& args) override;
};

}  // namespace game
