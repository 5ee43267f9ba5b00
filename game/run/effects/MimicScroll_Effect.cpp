// The mimic scroll.
#include "game/run/effects/MimicScroll_Effect.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "game/run/effects/EffectSupport.h"
#include "game/run/items/ItemHolder_SO.h"
#include "game/run/player/IGameHud.h"
#include "game/run/pools/ItemPoolController.h"
#include "game/run/progression/GameProgressionController.h"
#include "game/run/progression/IUnlockedItems.h"

namespace game {

void MimicScroll_Effect::Read(engine::FieldReader& r) {
    r.Field("UnlockControllerData_SO", UnlockControllerData_SO);
    r.Field("excludingItems", excludingItems);
}

// Decides whether a template may be borrowed. It compares with args.item, so args has to be set
// before the candidates are gathered.
bool MimicScroll_Effect::CanMimic(const engine::Template* candidate) const {
    const Item* item = ItemHolder_SO::ItemOf(candidate);
    // An empty template, an item the player uses by hand and the scroll's own name are refused.
    // With no item in args the name test is skipped.
    if (!item || item->isUseItem || (args.item && item->Name == args.item->Name)) return false;
    // Never another scroll: a scroll mimicking a scroll would stack mimics.
    if (item->GetComponent<MimicScroll_Effect>()) return false;
    // Exclusion goes by item name, not by template pointer. An entry that resolves to no item
    // excludes nothing.
    return std::none_of(excludingItems.begin(), excludingItems.end(), [&](const engine::TemplateRef& entry) {
        const Item* excluded = ItemHolder_SO::ItemOf(entry.Get());
        return excluded && excluded->Name == item->Name;
    });
}

void MimicScroll_Effect::OnEffectAdd(Args& added) {
    args = added;
    GameProgressionController* progression = RunProgression();
    if (!progression) engine::Log::Info("NO PROGRESSION");
    // The list is rebuilt at every switch-on and not touched afterwards, so an item unlocked later
    // becomes a candidate only at the next switch-on.
    itemsToMimic.clear();
    const ItemPoolController* pools = progression ? progression->ItemPoolController.Get() : nullptr;
    if (const ItemHolder_SO* defaults = pools ? pools->default_items.Get() : nullptr)
        for (const engine::TemplateRef& entry : defaults->items)
            if (CanMimic(entry.Get())) itemsToMimic.push_back(entry.Get());
    // The asset field holds a general type, so the cast finds out whether it can list unlocked
    // items. If not, the default items are the only candidates. An item in both sources has double
    // weight: with A listed twice and B once, A is picked two times in three.
    if (const auto* unlocks = dynamic_cast<const IUnlockedItems*>(UnlockControllerData_SO.Get()))
        for (const engine::Template* unlocked : unlocks->GetUnlockedItems())
            if (CanMimic(unlocked)) itemsToMimic.push_back(unlocked);
    hooks.Begin();
    if (progression)
        hooks.On(progression, progression->transitionFadeInEnd,
                 [this](GameProgressionController&) { OnTransitionMiddle(); });
}

// The mimic goes first, while the scroll's arguments are at hand, and only then does the scroll
// stop listening for transitions.
void MimicScroll_Effect::OnEffectRemove(Args& removed) {
    args = removed;
    OnLevelEnd();
    hooks.EndLast();
}

// The old mimic must end before a new one starts: OnLevelStart overwrites instantiatedItem, and
// the old effects would stay on with nothing left to switch them off.
void MimicScroll_Effect::OnTransitionMiddle() {
    OnLevelEnd();
    OnLevelStart();
}

// Does nothing without a current mimic, which is the case at the first transition and after one
// that found no candidate.
void MimicScroll_Effect::OnLevelEnd() {
    Item* mimic = instantiatedItem.Get();
    if (!mimic) return;
    for (const auto& effect : mimic->onAddItemEffect)
        if (effect) {
            // The flash listener goes before the effect is switched off, so an event fired during
            // the switch-off does not light the scroll's icon.
            effect->OnEffectActivated.RemoveAll(*this);
            effect->OnEffectRemove(args);
        }
    // The reference is cleared before the object is destroyed, and the local pointer serves for
    // the last step.
    instantiatedItem.Reset();
    world().Destroy(&mimic->gameObject());
    if (IGameHud* hud = EffectParts(args).hud(); hud && args.item) {
        hud->SetPassiveItemHighlight(*args.item, false);
        hud->SetPassiveItemSprite(*args.item, nullptr);
    }
}

void MimicScroll_Effect::OnLevelStart() {
    if (itemsToMimic.empty() || !args.item) return;  // nothing to mimic: the scroll rests
    // Each draw is independent of the last, so the same item can be picked twice running.
    const engine::Template* chosen = itemsToMimic[static_cast<size_t>(
        engine::Random::Global().Range(0, static_cast<int>(itemsToMimic.size())))];
    Item* mimic = world().Instantiate<Item>(*chosen, &gameObject());
    if (!mimic) return;
    instantiatedItem = mimic;
    for (const auto& effect : mimic->onAddItemEffect)
        if (effect) {
            // The scroll's icon flashes when the borrowed effect fires.
            effect->OnEffectActivated.Add(*this, [this] { OnEffectActivated.Invoke(); });
            // The borrowed effects get the scroll's arguments, so to them the item is the scroll,
            // and their pop-ups and flights start from an icon the player has. The flash listener
            // is already in place if an effect fires at once.
            effect->OnEffectAdd(args);
        }
    if (IGameHud* hud = EffectParts(args).hud()) {
        hud->SetPassiveItemHighlight(*args.item, false);
        hud->SetPassiveItemSprite(*args.item, mimic->Sprite.Get());
    }
}

ENGINE_COMPONENT(MimicScroll_Effect);

}  // namespace game
