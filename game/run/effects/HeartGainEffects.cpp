// The heart-gain effects.
#include "game/run/effects/HeartGainEffects.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/TypeRegistry.h"
#include "game/board/hub/GameMapRoomUnlockController.h"
#include "game/board/hub/MainGameLevelMapController.h"
#include "game/map/Room.h"
#include "game/run/effects/EffectSupport.h"
#include "game/run/explosions/ExplosionController.h"
#include "game/run/player/IGameHud.h"
#include "game/run/player/PlayerGoldController.h"
#include "game/run/player/PlayerHPController.h"

namespace game {

using HpEventArgs = PlayerHPController::HpEventArgs;

namespace {
// Draws from the global generator that the other effects share, so each call moves their sequence
// on as well.
float Draw() {
    return engine::Random::Global().Value();
}
}  // namespace

void HeartGainEffect::Read(engine::FieldReader& r) {
    r.Field("hpAnim", hpAnim);
}

// Each OnEffectAdd in this family calls this first, because it opens the group of listeners that
// the following hooks.On joins and that OnEffectRemove closes. The references are kept for
// listeners that run later.
void HeartGainEffect::TakeParts(const Args& args) {
    const EffectParts parts(args);
    main = parts.hud();
    playerHPController = parts.hearts();
    item = args.item;
    hooks.Begin();
}

// Asks without changing anything, so a listener can rule out a heart that would not fit before it
// rolls its chance.
bool HeartGainEffect::CanGain(const HpObject* kind) const {
    return playerHPController && playerHPController->CanPickUpHeart(kind);
}

// Tests for room itself, so the level-start effects can call it directly. When the heart cannot be
// picked up nothing happens at all: no request, no activation event and no flying heart.
void HeartGainEffect::Gain(const HpObject* kind, float iconScale) {
    PlayerHPController* hearts = playerHPController.Get();
    if (!hearts || !hearts->CanPickUpHeart(kind)) return;
    // One heart of the given kind, with this effect's game object named as its source.
    HpEventArgs pickUp(1, kind, &gameObject());
    hearts->RequestPickUpHeart(pickUp);
    OnEffectActivated.Invoke();
    // The flight is only for show. The heart has already been requested, so a missing HUD or item
    // costs the player nothing.
    if (IGameHud* hud = main.Get(); hud && item)
        FlyFromItem(hud, *item, hud->HeartsPanelWorldPosition(), hpAnim.Get(), {iconScale, iconScale, 1}, 1);
}

// --- the pyromaniac ---

void Pyromaniac_Effect::Read(engine::FieldReader& r) {
    HeartGainEffect::Read(r);
    r.Field("chanceToActivate", chanceToActivate);
    r.Required("redHeart", redHeart);
}

void Pyromaniac_Effect::OnEffectAdd(Args& args) {
    TakeParts(args);
    if (ExplosionController* explosions = EffectParts(args).explosions())
        hooks.On(explosions, explosions->onAfterExplosion, [this](Explosion&, ExplosionResult*) {
            // Room for the heart is tested before the draw, so an explosion at full health uses up
            // no random number. The flying heart is drawn at 0.3 here instead of the default 0.2.
            if (CanGain(redHeart.Get()) && Draw() < chanceToActivate) Gain(redHeart.Get(), 0.3f);
        });
}

// --- the tip jar ---

void TipJar_Effect::Read(engine::FieldReader& r) {
    HeartGainEffect::Read(r);
    r.Required("redHeart", redHeart);
    r.Field("chanceActivatePerCoin", chanceActivatePerCoin);
}

void TipJar_Effect::OnEffectAdd(Args& args) {
    TakeParts(args);
    if (PlayerGoldController* gold = EffectParts(args).gold())
        hooks.On(gold, gold->AfterGoldAdd, [this](PlayerGoldController::GoldEventArgs& added) {
            // One draw covers the whole sum, with the chance scaled by the coins: at 0.03, 5 coins
            // give 0.15, and 34 coins give 1.02, which is certain. However large the sum, at most
            // one heart comes of it. A loss of gold stops at the first test and draws nothing.
            if (added.ammountChanged > 0 && Draw() < chanceActivatePerCoin * added.ammountChanged &&
                CanGain(redHeart.Get()))
                Gain(redHeart.Get());
        });
}

// --- the vampire charm ---

void VampireCharm_Effect::Read(engine::FieldReader& r) {
    HeartGainEffect::Read(r);
    r.Field("chanceToActivate", chanceToActivate);
    r.Required("redHeart", redHeart);
}

void VampireCharm_Effect::OnEffectAdd(Args& args) {
    TakeParts(args);
    if (GameMapRoomUnlockController* unlock = EffectParts(args).unlock())
        hooks.On(unlock, unlock->roomUnlocked, [this](Room& room) {
            // The cheap tests come first: an ordinary room, or hearts with no space left, ends the
            // check before a random number is drawn.
            if (room.IsSecret() && CanGain(redHeart.Get()) && Draw() < chanceToActivate) Gain(redHeart.Get());
        });
}

// --- the level-start hearts ---

void YumHeartEffect::Read(engine::FieldReader& r) {
    HeartGainEffect::Read(r);
    r.Required("redHeart", redHeart);
}

void YumHeartEffect::OnEffectAdd(Args& args) {
    TakeParts(args);
    // There is no chance to roll here, and Gain turns the heart down by itself when it does not
    // fit.
    if (MainGameLevelMapController* hub = EffectParts(args).hub)
        hooks.On(hub, hub->levelStarted, [this] { Gain(redHeart.Get()); });
}

void BlueHeartBook_Effect::Read(engine::FieldReader& r) {
    HeartGainEffect::Read(r);
    r.Required("blueHeart", blueHeart);
}

void BlueHeartBook_Effect::OnEffectAdd(Args& args) {
    TakeParts(args);
    if (MainGameLevelMapController* hub = EffectParts(args).hub)
        hooks.On(hub, hub->levelStarted, [this] {
            // Gain only knows whether another heart fits, not whether one is held. Without this
            // test blue hearts could pile up level after level.
            if (playerHPController && !playerHPController->HasAnyHp(blueHeart.Get())) Gain(blueHeart.Get());
        });
}

ENGINE_COMPONENT(Pyromaniac_Effect);
ENGINE_COMPONENT(TipJar_Effect);
ENGINE_COMPONENT(VampireCharm_Effect);
ENGINE_COMPONENT(YumHeartEffect);
ENGINE_COMPONENT(BlueHeartBook_Effect);

}  // namespace game
