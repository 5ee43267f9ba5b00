// The item: its parts, its texts and its operations.
#include "game/run/items/Item.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/run/items/ItemEffect.h"
#include "game/run/items/ItemUseBehaviour.h"

namespace game {

// The parts are not read here: `useBehaviours` and `onAddItemEffect` are filled in Awake from the
// object's components.
void Item::Read(engine::FieldReader& r) {
    r.Field("isUseItem", isUseItem);
    r.Field("isTrinket", isTrinket);
    r.Field("isChargeItem", isChargeItem);
    r.Field("hasAltMode", hasAltMode);
    r.Required("Name", Name);
    r.Field("Description", Description);
    r.Field("Sprite", Sprite);
    r.Field("maxCharge", maxCharge);
    r.Field("curentCharge", curentCharge);
    r.Field("rarity", rarity);
    r.Field("quickUseItem", quickUseItem);
    r.Field("pools", pools);
    r.Field("EDITOR_SkipLocalizationCollection", EDITOR_SkipLocalizationCollection);
}

// Until this has run both lists are empty, so adding the item would hook no effect. A part added
// to the object afterwards is not picked up.
void Item::Awake() {
    for (ItemUseBehaviour* b : gameObject().GetComponents<ItemUseBehaviour>()) useBehaviours.emplace_back(b);
    for (ItemEffect* e : gameObject().GetComponents<ItemEffect>()) onAddItemEffect.emplace_back(e);
}

std::vector<LocalizedString> Item::OnLocalizationCollection() const {
    return {{NameKey(), Name}, {DescriptionKey(), Description}};
}

std::vector<std::string> Item::GetLocalizationIDs() const {
    return {NameKey(), DescriptionKey()};
}

void Item::OnItemAdd(const ItemExternalEventArgs& external) {
    for (const auto& effect : onAddItemEffect) {
        // Built anew for each effect, so a change one effect makes to its arguments does not reach
        // the next.
        ItemInternalEventArgs args = CreateEventArgs(external);
        if (effect) effect->OnEffectAdd(args);
    }
}

void Item::OnItemRemove(const ItemExternalEventArgs& external) {
    for (const auto& effect : onAddItemEffect) {
        ItemInternalEventArgs args = CreateEventArgs(external);
        if (effect) effect->OnEffectRemove(args);
    }
}

template <class Fn>
void Item::ForEachBehaviour(const ItemExternalEventArgs& external, Fn fn) {
    for (const auto& behaviour : useBehaviours) {
        ItemInternalEventArgs args = CreateEventArgs(external);
        if (behaviour) fn(*behaviour, args);
    }
}

// Every behaviour is asked before a charge is spent or any use runs, so a refusal leaves the
// charge as it was. An empty behaviour reference counts as a refusal, while an item with no
// behaviours passes the test.
bool Item::TryUseItem(const ItemExternalEventArgs& external) {
    if (!CanUseItem_AtAll()) return false;
    for (const auto& behaviour : useBehaviours) {
        ItemInternalEventArgs args = CreateEventArgs(external);
        if (!behaviour || !behaviour->CanUse(args)) return false;
    }
    // Spent before the behaviours run, so they see the reduced charge, and one that recharges the
    // item keeps its effect: at 1 of 3, the charge drops to 0 and a Recharge during the use leaves
    // 3, where spending afterwards would leave 2.
    if (isChargeItem) --curentCharge;
    Force_UseItem(external);
    return true;
}

// Unlike TryUseItem, this skips an empty behaviour reference and runs the others.
void Item::Force_UseItem(const ItemExternalEventArgs& external) {
    ForEachBehaviour(external, [](ItemUseBehaviour& b, ItemInternalEventArgs& a) { b.OnUse(a); });
}

void Item::OnSelect(const ItemExternalEventArgs& external) {
    ForEachBehaviour(external, [](ItemUseBehaviour& b, ItemInternalEventArgs& a) { b.OnSelected(a); });
}

void Item::OnDeSelect(const ItemExternalEventArgs& external) {
    ForEachBehaviour(external, [](ItemUseBehaviour& b, ItemInternalEventArgs& a) { b.OnDeselected(a); });
}

void Item::OnAltUse(const ItemExternalEventArgs& external) {
    ForEachBehaviour(external, [](ItemUseBehaviour& b, ItemInternalEventArgs& a) { b.OnAlternativeUse(a); });
}

void Item::OnTilePosChanged(const ItemExternalEventArgs& external) {
    ForEachBehaviour(external, [](ItemUseBehaviour& b, ItemInternalEventArgs& a) { b.OnTilePosChnaged(a); });
}

void Item::Charge(int amount) {
    if (isChargeItem) curentCharge += amount;
    // The surplus is lost: at 2 of 3, a charge of 4 gives 6, cut to 3.
    if (curentCharge > maxCharge) curentCharge = maxCharge;
}

void Item::Recharge() {
    if (isChargeItem) curentCharge = maxCharge;
}

ENGINE_COMPONENT(Item);

}  // namespace game
