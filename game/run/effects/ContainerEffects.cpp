// The heart-container effects.
#include "game/run/effects/ContainerEffects.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/board/hub/MainGameLevelMapController.h"
#include "game/run/effects/EffectSupport.h"
#include "game/run/player/Player.h"
#include "game/run/player/PlayerHPController.h"
#include "game/run/player/PlayerItemsController.h"

namespace game {

using HpEventArgs = PlayerHPController::HpEventArgs;

// Adds heart containers or hearts through requests to PlayerHPController and takes containers back
// at switch-off. GainContainers pushes one entry onto `gained_` on each path and LoseContainers
// pops one, so a switch-on that gains must be matched by one switch-off that loses. The subclasses
// add listeners, a sound or the recharge flag around this pair; ChestPlate_Effect uses neither
// half and requests a heart pick-up instead.
bool ContainerEffect::GainContainers(const Args& args, int count, bool empty) {
    // The containers of a continued run are part of its saved hearts: only a fresh gain adds them.
    if (IsGameLoaded()) {
        // Nothing is requested, yet the full count is noted, so that losing the item later in the
        // continued run still removes its containers.
        gained_.push_back(count);
        return false;
    }
    PlayerHPController* hearts = EffectParts(args).hearts();
    if (!hearts) {
        // The zero keeps the entries in step with the switch-ons; LoseContainers pops it and
        // removes nothing.
        gained_.push_back(0);
        return true;
    }
    const int before = hearts->GetMaxHP();
    HpEventArgs request(count, args.item ? &args.item->gameObject() : nullptr);
    if (empty)
        hearts->RequestAddContainer_Empty(request);
    else
        hearts->RequestAddContainer(request);
    // Notes the real rise, not the count asked for: if 2 were requested and the maximum went from
    // 9 to 10, the entry is 1.
    gained_.push_back(hearts->GetMaxHP() - before);
    // True means that a fresh gain was tried, even if the rise was 0.
    return true;
}

void ContainerEffect::LoseContainers(const Args& args) {
    if (gained_.empty()) return;
    const int count = gained_.back();
    // Popped before the hearts are looked up, so the entry goes even when there are none to take
    // from.
    gained_.pop_back();
    PlayerHPController* hearts = EffectParts(args).hearts();
    if (!hearts || count <= 0) return;
    HpEventArgs request(count, args.item ? &args.item->gameObject() : nullptr);
    hearts->RemoveContainer(request);
}

// --- the heart bow ---

void HeartBow_Effect::Read(engine::FieldReader& r) {
    r.Required("redHeart", redHeart);
}

void HeartBow_Effect::OnEffectAdd(Args& args) {
    GainContainers(args, 1, true);
    hooks.Begin();
    if (PlayerHPController* hearts = EffectParts(args).hearts())
        hooks.On(hearts, hearts->beforePickUpHeart, [this](HpEventArgs& pickUp) {
            if (pickUp.HpObject == redHeart.Get()) {
                // Edits the pending pick-up in place. Each switch-on has its own listener, so with
                // two on, a change of 1 becomes 3.
                pickUp.change += 1;
                OnEffectActivated.Invoke();
            }
        });
}

void HeartBow_Effect::OnEffectRemove(Args& args) {
    LoseContainers(args);
    hooks.EndLast();
}

// --- breakfast ---

void Breakfast_Effect::Read(engine::FieldReader& r) {
    r.Field("playSound", playSound);
}

void Breakfast_Effect::OnEffectAdd(Args& args) {
    if (GainContainers(args, 1, false)) PlayEffectSound(playSound);
}

void Breakfast_Effect::OnEffectRemove(Args& args) {
    LoseContainers(args);
}

// --- the chest plate ---

void ChestPlate_Effect::Read(engine::FieldReader& r) {
    r.Required("blueHeart", blueHeart);
}

void ChestPlate_Effect::OnEffectAdd(Args& args) {
    if (IsGameLoaded()) return;
    playerHPController = EffectParts(args).hearts();
    PlayerHPController* hearts = playerHPController.Get();
    // The offer is made once: if the heart can't be taken now, the effect gives nothing later.
    if (!hearts || !hearts->CanPickUpHeart(blueHeart.Get())) return;
    HpEventArgs pickUp(2, blueHeart.Get(), &gameObject());
    hearts->RequestPickUpHeart(pickUp);
}

// --- the cursed heart ---

void CursedHeart_Effect::OnEffectAdd(Args& args) {
    const EffectParts parts(args);
    hpController = parts.hearts();
    // Healing depends on a fresh gain, so a continued run keeps the red hearts it was saved with.
    if (GainContainers(args, 2, false) && hpController) hpController->HealToFullRedHP();
    hooks.Begin();
    if (MainGameLevelMapController* hub = parts.hub)
        hooks.On(hub, hub->levelStarted, [this] {
            // Fetched late when the switch-on found no hearts or the kept ones are gone.
            if (!hpController && Player::instance) hpController = Player::instance->playerHPController;
            if (PlayerHPController* hearts = hpController.Get()) {
                HpEventArgs damage(1, nullptr);
                hearts->RequestTakeDamage(damage);
                OnEffectActivated.Invoke();
            }
        });
}

void CursedHeart_Effect::OnEffectRemove(Args& args) {
    LoseContainers(args);
    hooks.EndLast();
}

// --- the gumboots ---

void Gumboots::Read(engine::FieldReader& r) {
    r.Field("playSound", playSound);
}

void Gumboots::OnEffectAdd(Args& args) {
    ++on_;
    PlayerItemsController* items = EffectParts(args).items();
    // Set outside GainContainers, so it applies on a continued run as well.
    if (items) items->ChargeItemsOnLevelStart = false;
    if (GainContainers(args, 2, false)) PlayEffectSound(playSound);
}

void Gumboots::OnEffectRemove(Args& args) {
    LoseContainers(args);
    // With two switch-ons `on_` is 2: the first switch-off leaves 1 and the flag stays false, the
    // second reaches 0 and sets it true. The test for above 0 keeps the count from going negative.
    if (on_ > 0 && --on_ == 0)
        if (PlayerItemsController* items = EffectParts(args).items()) items->ChargeItemsOnLevelStart = true;
}

ENGINE_COMPONENT(HeartBow_Effect);
ENGINE_COMPONENT(Breakfast_Effect);
ENGINE_COMPONENT(ChestPlate_Effect);
ENGINE_COMPONENT(CursedHeart_Effect);
ENGINE_COMPONENT(Gumboots);

}  // namespace game
