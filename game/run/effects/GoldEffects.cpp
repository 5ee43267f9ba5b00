// The gold effects.
#include "game/run/effects/GoldEffects.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/Random.h"
#include "engine/core/TypeRegistry.h"
#include "game/board/hub/GameMapRoomUnlockController.h"
#include "game/map/Room.h"
#include "game/run/effects/EffectSupport.h"
#include "game/run/player/IGameHud.h"
#include "game/run/player/Player.h"
#include "game/run/player/PlayerGoldController.h"
#include "game/run/player/PlayerHPController.h"
#include "game/run/player/PlayerRoomRewardController.h"

namespace game {

namespace {
// Coins flying from the item's icon to the gold counter.
void FlyCoins(IGameHud* hud, const Item* item, const engine::Template* coin, engine::Vec3 scale, int count) {
    // A missing HUD or item skips only the animation. Callers add the gold before they call this,
    // so the player is paid either way.
    if (hud && item) FlyFromItem(hud, *item, hud->GoldCounterWorldPosition(), coin, scale, count);
}
}  // namespace

// --- the piggy bank ---

void PiggyBank_effect::Read(engine::FieldReader& r) {
    r.Field("minGold", minGold);
    r.Field("maxGold", maxGold);
    r.Field("prefab", prefab);
}

// The listener runs long after this call has returned, so the arguments are copied into the member
// and the HUD is looked up from that copy at each hit.
void PiggyBank_effect::OnEffectAdd(Args& added) {
    args = added;
    // Begin stands outside the check below, so every switch-on has a Begin to match the EndLast in
    // OnEffectRemove, even when there are no hearts to listen to.
    hooks.Begin();
    if (PlayerHPController* hearts = EffectParts(added).hearts())
        hooks.On(hearts, hearts->beforeTakeDamage, [this](PlayerHPController::HpEventArgs& hit) {
            // A hit that changes nothing pays nothing. The player is checked at each hit because
            // it may not exist when the event comes.
            if (hit.change <= 0 || !Player::instance || !Player::instance->goldController) return;
            // Range leaves out its upper bound, hence the + 1: with the defaults 1 and 3, Range(1,
            // 4) gives 1, 2 or 3.
            const int amount = engine::Random::Global().Range(minGold, maxGold + 1);
            Player::instance->goldController->AddGold(amount);
            IGameHud* hud = EffectParts(args).hud();
            // One coin flies for each gold added. The icon can only be asked of a HUD that exists,
            // and without one FlyCoins returns at once.
            FlyCoins(hud, args.item, hud ? hud->GoldIcon() : nullptr, {0.5f, 0.5f, 0}, amount);
            OnEffectActivated.Invoke();
        });
}

// --- the pocket safe ---

void PocketSafe_Effect::Read(engine::FieldReader& r) {
    r.Field("newMaxGold", newMaxGold);
    r.Field("oldMaxGold", oldMaxGold);
}

void PocketSafe_Effect::OnEffectAdd(Args& args) {
    // Counts the switch-ons still in force, so that losing one of two safes does not lower the
    // cap.
    ++on_;
    if (PlayerGoldController* gold = EffectParts(args).gold()) gold->maxGold = newMaxGold;
}

void PocketSafe_Effect::OnEffectRemove(Args& args) {
    // After two switch-ons the first removal takes the count from 2 to 1 and stops here, and the
    // second reaches 0 and goes on. A removal with no switch-on before it leaves the count at 0.
    if (on_ <= 0 || --on_ > 0) return;
    PlayerGoldController* gold = EffectParts(args).gold();
    if (!gold) return;
    gold->maxGold = oldMaxGold;
    // The cap must be lowered first, since the cut reads it: with a cap of 99, 150 gold becomes 99
    // and 40 stays 40.
    gold->gold = std::min(gold->gold, gold->maxGold);
    // The fields are written directly rather than through AddGold, so the listeners have to be
    // told here.
    gold->GoldChanged.Invoke(*gold);
}

// --- the wooden nickel ---

void WoodenNickel_Effect::Read(engine::FieldReader& r) {
    r.Field("coinDropChance", coinDropChance);
    r.Field("coinAnim", coinAnim);
}

void WoodenNickel_Effect::OnEffectAdd(Args& args) {
    const EffectParts parts(args);
    // The player, HUD and item are kept as references because the listener below needs them at
    // each unlock, after args is gone.
    Player = parts.player;
    main = parts.hud();
    item = args.item;
    hooks.Begin();
    if (GameMapRoomUnlockController* unlock = parts.unlock())
        hooks.On(unlock, unlock->roomUnlocked, [this](Room& room) {
            // The secret test comes first, so an ordinary room uses up no random number. At a
            // chance of 0.5 a draw of 0.3 pays, while 0.5 or above does not.
            if (!room.IsSecret() || engine::Random::Global().Value() >= coinDropChance) return;
            if (!Player || !Player->goldController) return;
            Player->goldController->AddGold(1);
            FlyCoins(main.Get(), item.Get(), coinAnim.Get(), {0.5f, 0.5f, 1}, 1);
            OnEffectActivated.Invoke();
        });
}

// --- one-off gold ---

void AddGoldOnItemAdd::Read(engine::FieldReader& r) {
    r.Field("AddGoldOnStart", AddGoldOnStart);
}

void AddGoldOnItemAdd::OnEffectAdd(Args& args) {
    if (IsGameLoaded()) return;
    // The gold is added once with no listener kept, and since OnEffectRemove is empty it stays
    // with the player after the item is gone.
    if (PlayerGoldController* gold = EffectParts(args).gold()) gold->AddGold(AddGoldOnStart);
}

void AQuarter_Effect::Read(engine::FieldReader& r) {
    r.Field("goldAdd", goldAdd);
}

void AQuarter_Effect::OnEffectAdd(Args& args) {
    if (IsGameLoaded() || !Player::instance || !Player::instance->goldController) return;
    Player::instance->goldController->AddGold(goldAdd);
    IGameHud* hud = EffectParts(args).hud();
    // goldAdd is both the sum and the number of coins shown, so the default sends 25 coins flying.
    FlyCoins(hud, args.item, hud ? hud->GoldIcon() : nullptr, {0.5f, 0.5f, 0}, goldAdd);
}

// --- dead eye ---

void DeadEye_Effect::Read(engine::FieldReader& r) {
    r.Field("comboReq", comboReq);
    r.Field("goldIncrease", goldIncrease);
}

void DeadEye_Effect::OnEffectAdd(Args& args) {
    hooks.Begin();
    if (PlayerRoomRewardController* reward = EffectParts(args).reward())
        hooks.On(reward, reward->OnReward, [this](PlayerRoomRewardController::RewardEventArgs& paid) {
            // The combo must match exactly: with the default 5, combos of 4 and 6 are paid
            // unchanged.
            if (paid.curentCombo != comboReq) return;
            // The arguments come by reference, so the bonus goes into the reward being announced:
            // an amount of 2 becomes 5 with the default increase of 3.
            paid.ammountChanged += goldIncrease;
            OnEffectActivated.Invoke();
        });
}

ENGINE_COMPONENT(PiggyBank_effect);
ENGINE_COMPONENT(PocketSafe_Effect);
ENGINE_COMPONENT(WoodenNickel_Effect);
ENGINE_COMPONENT(AddGoldOnItemAdd);
ENGINE_COMPONENT(AQuarter_Effect);
ENGINE_COMPONENT(DeadEye_Effect);

}  // namespace game
