// The car battery.
#include "game/run/effects/CarBattery_Effect.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "game/run/effects/EffectSupport.h"
#include "game/run/items/ItemHolder_SO.h"
#include "game/run/player/PlayerItemsController.h"

namespace game {

// Doubles the effects of other passive items by calling OnEffectAdd a second time on the same
// effect objects, first for the items already held, then through the ItemAdded listener. Each call
// is recorded at the same index in `effects` and `effectArgs_`, so the two lists must grow and
// shrink together. OnItemRemove takes out the records of one item, and OnEffectRemove empties both
// lists.
void CarBattery_Effect::Read(engine::FieldReader& r) {
    r.Field("excludingItems", excludingItems);
    r.Field("excludingItems_OnStart", excludingItems_OnStart);
}

// Items match by Name, so a held instance is found through its template; entries that yield no
// item are passed over.
bool CarBattery_Effect::Lists(const std::vector<engine::TemplateRef>& list, const Item& item) {
    return std::any_of(list.begin(), list.end(), [&](const engine::TemplateRef& entry) {
        const Item* listed = ItemHolder_SO::ItemOf(entry.Get());
        return listed && listed->Name == item.Name;
    });
}

std::vector<ItemEffect*> CarBattery_Effect::Doublable(Item& item) {
    std::vector<ItemEffect*> found;
    for (const auto& effect : item.onAddItemEffect) {
        if (!effect) continue;
        // Stops a battery from being switched on from inside OnItemAdd. Effects after it are left
        // out too: A, battery, B gives only A.
        if (dynamic_cast<CarBattery_Effect*>(effect.Get())) break;
        found.push_back(effect.Get());
    }
    return found;
}

void CarBattery_Effect::OnEffectAdd(Args& added) {
    args = added;
    hooks.Begin();
    PlayerItemsController* items = EffectParts(added).items();
    if (!items) return;
    hooks.On(items, items->ItemAdded, [this](Item* item) { OnItemAdd(item); });
    hooks.On(items, items->ItemRemoved, [this](Item* item) { OnItemRemove(item); });
    // Walks a copy, because an effect switched on here may call AddItem (Present_Effect does) and
    // change the list midway.
    for (const auto& held : std::vector(items->passiveItems))
        if (held && !Lists(excludingItems_OnStart, *held)) OnItemAdd(held.Get());
}

void CarBattery_Effect::OnItemAdd(Item* item) {
    if (!item || item->isUseItem || Lists(excludingItems, *item)) return;
    for (ItemEffect* effect : Doublable(*item)) {
        Args second{item, args.external};
        // Recorded before the call, so anything doubled during this switch-on lands after it and
        // comes off before it.
        effects.emplace_back(effect);
        effectArgs_.push_back(second);
        effect->OnEffectAdd(second);
    }
}

void CarBattery_Effect::OnItemRemove(Item* item) {
    if (!item || Lists(excludingItems, *item)) return;
    for (ItemEffect* effect : Doublable(*item)) {
        // The latest second switch-on of that effect goes, with the arguments it came with.
        for (size_t i = effects.size(); i-- > 0;) {
            if (effects[i].Get() != effect) continue;
            // Copied out because the record is erased before the effect runs its own switch-off.
            Args second = effectArgs_[i];
            effects.erase(effects.begin() + static_cast<std::ptrdiff_t>(i));
            effectArgs_.erase(effectArgs_.begin() + static_cast<std::ptrdiff_t>(i));
            effect->OnEffectRemove(second);
            break;
        }
    }
}

void CarBattery_Effect::OnEffectRemove(Args& removed) {
    args = removed;
    hooks.EndLast();
    // Newest first, so that each effect's switch-ons come off in the reverse order they went on.
    while (!effects.empty()) {
        ItemEffect* effect = effects.back().Get();
        Args second = effectArgs_.back();
        effects.pop_back();
        effectArgs_.pop_back();
        if (effect) effect->OnEffectRemove(second);
    }
}

ENGINE_COMPONENT(CarBattery_Effect);

}  // namespace game
