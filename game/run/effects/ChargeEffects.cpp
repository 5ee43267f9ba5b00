// The charge and slot effects.
#include "game/run/effects/ChargeEffects.h"

#include <algorithm>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Random.h"
#include "engine/core/TypeRegistry.h"
#include "game/board/hub/GameMapRoomUnlockController.h"
#include "game/map/Room.h"
#include "game/run/effects/EffectSupport.h"
#include "game/run/player/IGameHud.h"
#include "game/run/player/Player.h"
#include "game/run/player/PlayerHPController.h"
#include "game/run/player/PlayerItemsController.h"

namespace game {

namespace {
// Changes the capacity, slots and charges of active items through PlayerItemsController. The
// battery and the backpack apply a change at switch-on and reverse it at switch-off. The two
// chance chargers share a base: their OnEffectAdd calls TakeParts first, which opens the listener
// batch, then hooks an event whose listener ends in TryCharge. HoldsCharges picks the items that
// the battery and TryCharge touch.
bool HoldsCharges(const Item* item) {
    return item && item->isUseItem && item->isChargeItem;
}
}  // namespace

// --- the battery ---

void TheBattery_Effect::OnEffectAdd(Args& args) {
    hooks.Begin();
    PlayerItemsController* items = EffectParts(args).items();
    if (!items) return;
    // Only the limit rises, not the charge: a tool at 3 of 3 becomes 3 of 4.
    for (const auto& held : items->ActiveItems)
        if (HoldsCharges(held.Get())) held->maxCharge += 1;
    hooks.On(items, items->ItemAdded, [](Item* added) {
        if (HoldsCharges(added)) added->maxCharge += 1;
    });
}

void TheBattery_Effect::OnEffectRemove(Args& args) {
    hooks.EndLast();
    PlayerItemsController* items = EffectParts(args).items();
    if (!items) return;
    for (const auto& held : items->ActiveItems) {
        if (!HoldsCharges(held.Get())) continue;
        held->maxCharge -= 1;
        // The limit is lowered first, then the charge is cut to it: 4 of 4 becomes 3 of 3, while 2
        // of 4 becomes 2 of 3.
        held->curentCharge = std::min(held->curentCharge, held->maxCharge);
    }
    // The fields were written directly, so the event is raised here once for all tools, with no
    // item named.
    items->ActiveItemUpdated.Invoke(nullptr);
}

// --- the backpack ---

void Backpack_Effect::Read(engine::FieldReader& r) {
    r.Field("slotsToAdd", slotsToAdd);
}

void Backpack_Effect::OnEffectAdd(Args& args) {
    if (PlayerItemsController* items = EffectParts(args).items()) items->ChangeMaxActiveCount(slotsToAdd);
}

void Backpack_Effect::OnEffectRemove(Args& args) {
    if (PlayerItemsController* items = EffectParts(args).items()) items->ChangeMaxActiveCount(-slotsToAdd);
}

// --- the chance chargers ---

void ChargeOnEventEffect::Read(engine::FieldReader& r) {
    r.Field("chanceToCharge", chanceToCharge);
    r.Field("cahrgeAnim", cahrgeAnim);
}

// Overwrites the kept parts, so listeners of an earlier switch-on that is still on also use the
// latest ones.
void ChargeOnEventEffect::TakeParts(const Args& args) {
    const EffectParts parts(args);
    playerItemsController = parts.items();
    main = parts.hud();
    item = args.item;
    hooks.Begin();
}

void ChargeOnEventEffect::TryCharge() {
    engine::Random& random = engine::Random::Global();
    // A roll equal to the chance still passes: at 0.25, a roll of 0.25 charges and 0.3 does not.
    if (random.Value() > chanceToCharge) return;
    if (PlayerItemsController* items = playerItemsController.Get()) {
        // Full tools are left out, so the charge is not spent on them: of 2/2, 1/3 and 0/1, the
        // last two are candidates.
        std::vector<Item*> chargeable;
        for (const auto& held : items->ActiveItems)
            if (HoldsCharges(held.Get()) && held->curentCharge < held->maxCharge) chargeable.push_back(held.Get());
        if (!chargeable.empty())
            items->TryChargeItem(chargeable[static_cast<size_t>(random.Range(0, static_cast<int>(chargeable.size())))],
                                 1);
    }
    OnEffectActivated.Invoke();
    if (IGameHud* hud = main.Get(); hud && item)
        FlyFromItem(hud, *item, hud->ActiveItemsPanelWorldPosition(), cahrgeAnim.Get(), {0.8f, 0.8f, 1}, 1);
}

void Habit_Effect::OnEffectAdd(Args& args) {
    TakeParts(args);
    if (PlayerHPController* hearts = EffectParts(args).hearts())
        hooks.On(hearts, hearts->afterTakeDamage, [this](PlayerHPController::HpEventArgs&) {
            // Looked up at each hit through Player::instance, not taken from the switch-on's
            // arguments.
            const Player* player = Player::instance;
            if (player && player->playerHPController && player->playerHPController->HasAnyHp()) TryCharge();
        });
}

void JumperCables_Effect::OnEffectAdd(Args& args) {
    TakeParts(args);
    if (GameMapRoomUnlockController* unlock = EffectParts(args).unlock())
        hooks.On(unlock, unlock->roomUnlocked, [this](Room& room) {
            // Other rooms return before the roll, so they draw nothing from the global random
            // numbers.
            if (room.IsSecret()) TryCharge();
        });
}

ENGINE_COMPONENT(TheBattery_Effect);
ENGINE_COMPONENT(Backpack_Effect);
ENGINE_COMPONENT(Habit_Effect);
ENGINE_COMPONENT(JumperCables_Effect);

}  // namespace game
