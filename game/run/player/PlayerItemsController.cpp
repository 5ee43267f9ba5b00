// The inventory: adding, removing, using, switching and charging items, the cursor, and the run-save part.
#include "game/run/player/PlayerItemsController.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "game/board/hub/MainGameLevelMapController.h"
#include "game/input/GameLevelInputManager.h"
#include "game/run/items/IItemCatalogue.h"
#include "game/run/items/ItemHolder_SO.h"
#include "game/run/player/Player.h"
#include "game/run/player/PlayerTrinketController.h"

namespace game {

using External = Item::ItemExternalEventArgs;

namespace {
// Finds an item by identity, not by name, and returns the list's size when it is not there;
// callers compare with size() before they use the index.
size_t IndexOf(const std::vector<engine::Ref<Item>>& list, const Item* item) {
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].Get() == item) return i;
    return list.size();
}
}  // namespace

void PlayerItemsController::Read(engine::FieldReader& r) {
    r.Field("maxACtiveItemsCount", maxACtiveItemsCount);
    r.Field("ChargeItemsOnLevelStart", ChargeItemsOnLevelStart);
    r.Field("passiveItems", passiveItems);
    r.Field("ActiveItems", ActiveItems);
}

void PlayerItemsController::Start() {
    // The hub is taken before loading, because LoadAwake passes it to the hooks of the items it
    // adds. Loading a trinket also needs Player::instance and its trinket slot, which
    // Player::Awake sets.
    main = MainGameLevelMapController::Instance;
    LoadSavedPart();
    // Charges are not part of the save, so the loaded items are filled here and again whenever the
    // hub reports that its setup is complete.
    ChargeAllActive();
    if (MainGameLevelMapController* hub = main.Get()) {
        hub->SetUpComplete.Add(*this, [this] { ChargeAllActive(); });
        input = hub->GameLevelInputManager;
        if (input) input->TilePositionChanged.Add(*this, [this] { OnCursorMoved(); });
    }
}

External PlayerItemsController::ExternalArgs(engine::Vec2Int tilePos) const {
    return {Player::instance, main.Get(), tilePos};
}

Item* PlayerItemsController::SelectedItem() const {
    // The range is checked on every read, so an empty list simply gives null although the
    // selection is then 0.
    if (selectedActiveItem < 0 || selectedActiveItem >= CurentActiveItems()) return nullptr;
    return ActiveItems[static_cast<size_t>(selectedActiveItem)].Get();
}

void PlayerItemsController::ClampSelection() {
    // The inner max keeps the upper bound at 0 for an empty list; std::clamp needs a bound that is
    // not below the lower one.
    selectedActiveItem = std::clamp(selectedActiveItem, 0, std::max(0, CurentActiveItems() - 1));
}

// --- adding and removing ---

void PlayerItemsController::AddItem(Item* item, const External& external) {
    if (!item) return;
    // The trinket test comes first, so an item marked as both trinket and use item goes to the
    // trinket slot and never takes an active one.
    if (item->isTrinket) {
        SetTrinket(item);
    } else if (item->isUseItem) {
        if (CurentActiveItems() >= maxACtiveItemsCount && !ActiveItems.empty()) {
            // A full list gives up its second slot (the first when it has only one).
            const size_t evicted = ActiveItems.size() > 1 ? 1 : 0;
            // The evicted item's remove hook runs while it is still in the list; its effect ends
            // before the new item's add hook begins.
            if (Item* old = ActiveItems[evicted].Get()) old->OnItemRemove(external);
            ActiveItems.erase(ActiveItems.begin() + static_cast<std::ptrdiff_t>(evicted));
        }
        ActiveItems.emplace_back(item);
        // The item is in the list and the selection is valid before its add hook runs, so the hook
        // can already find it in the inventory. The selection itself does not jump to the new
        // item.
        ClampSelection();
        item->OnItemAdd(external);
        ActiveItemSwitched.Invoke(item);
    } else {
        passiveItems.emplace_back(item);
        item->OnItemAdd(external);
    }
    ItemAdded.Invoke(item);
}

void PlayerItemsController::RemoveActiveAt(size_t index, const External& external) {
    // The pointer is read before the erase, which shifts the later slots down. The hook and the
    // event then run on a list that no longer holds the item.
    Item* item = ActiveItems[index].Get();
    ActiveItems.erase(ActiveItems.begin() + static_cast<std::ptrdiff_t>(index));
    // The selection moves only when the removed slot was at or below it, so it stays on the same item
    // whenever that item is still held.
    if (static_cast<int>(index) <= selectedActiveItem && selectedActiveItem > 0) --selectedActiveItem;
    ClampSelection();
    if (item) item->OnItemRemove(external);
    ActiveItemSwitched.Invoke(item);
}

void PlayerItemsController::RemovePassiveAt(size_t index, const External& external) {
    // As with active items, the entry leaves the list first, so the hook sees the inventory
    // without it.
    Item* item = passiveItems[index].Get();
    passiveItems.erase(passiveItems.begin() + static_cast<std::ptrdiff_t>(index));
    if (item) item->OnItemRemove(external);
}

Item* PlayerItemsController::Trinket() const {
    const Player* player = Player::instance;
    const PlayerTrinketController* slot = player ? player->trinketController.Get() : nullptr;
    // The trinket lives in its own controller and not in either list, so every query over all
    // items has to ask here as well.
    return slot ? slot->trinket.Get() : nullptr;
}

void PlayerItemsController::SetTrinket(Item* item) {
    const Player* player = Player::instance;
    PlayerTrinketController* slot = player ? player->trinketController.Get() : nullptr;
    if (!slot) return;
    Item* old = slot->trinket.Get();
    // Setting the trinket already worn must stop here, or the code below would destroy the item it
    // has just put back.
    if (old == item) return;
    slot->SetTrinket(item);
    // The trinket let go was a copy made for the player (a grant, a purchase, a saved run): nothing else
    // holds it.
    if (old && old->gameObject().parent() == &gameObject()) world().Destroy(&old->gameObject());
}

void PlayerItemsController::RemoveItem(Item* item, const External& external) {
    if (!item) return;
    // The exact item is looked for, so another copy with the same name stays. Each test needs the
    // earlier ones to fail, so at most one place gives the item up.
    if (item->isTrinket && item == Trinket())
        SetTrinket(nullptr);
    else if (size_t i = IndexOf(ActiveItems, item); item->isUseItem && i < ActiveItems.size())
        RemoveActiveAt(i, external);
    else if (size_t p = IndexOf(passiveItems, item); p < passiveItems.size())
        RemovePassiveAt(p, external);
    // Raised even when the item was held nowhere, so a listener cannot take the event as proof
    // that something left the inventory.
    ItemRemoved.Invoke(item);
}

void PlayerItemsController::RemoveItem(const std::string& name, const External& external) {
    auto named = [&name](const engine::Ref<Item>& i) { return i && i->Name == name; };
    Item* found = nullptr;
    // The search order is active items, passive items, trinket, and only the first match goes: a
    // name held twice needs two calls.
    auto a = std::find_if(ActiveItems.begin(), ActiveItems.end(),
                          [&](const engine::Ref<Item>& i) { return named(i) && i->isUseItem; });
    if (a != ActiveItems.end()) {
        // Taken from the iterator before the removal, because the erase makes the iterator
        // invalid.
        found = a->Get();
        RemoveActiveAt(static_cast<size_t>(a - ActiveItems.begin()), external);
    } else if (auto p = std::find_if(passiveItems.begin(), passiveItems.end(), named);
               p != passiveItems.end()) {
        found = p->Get();
        RemovePassiveAt(static_cast<size_t>(p - passiveItems.begin()), external);
    } else if (Item* trinket = Trinket(); trinket && trinket->Name == name) {
        found = trinket;
        SetTrinket(nullptr);
    }
    // When no item has the name, listeners receive null.
    ItemRemoved.Invoke(found);
}

bool PlayerItemsController::HasItem(const Item* item) const {
    if (!item) return false;
    // Names are compared, so a shop's or a reward's own copy counts as held when the player has
    // another item of that name.
    auto same = [item](const engine::Ref<Item>& i) { return i && i->Name == item->Name; };
    const Item* trinket = Trinket();
    return std::any_of(ActiveItems.begin(), ActiveItems.end(), same) ||
           std::any_of(passiveItems.begin(), passiveItems.end(), same) ||
           (trinket && trinket->Name == item->Name);
}

// --- use and selection ---

void PlayerItemsController::UseItem(const External& external) {
    if (!enabled()) return;
    Item* item = SelectedItem();
    // A refused use ends here, with no event, so the action relay does not count it as an action.
    if (!item || !item->TryUseItem(external)) return;
    OnItemUsed.Invoke(*item, external);
    OnAfterItemUsed.Invoke(*item, external);
    // The use or its listeners may have taken the item out of the list, in which case the removal
    // has already settled the selection. A charge item that is still held but spent passes the
    // selection on to the next usable one.
    if (IndexOf(ActiveItems, item) < ActiveItems.size() && item->isChargeItem && item->curentCharge <= 0)
        SwitchActiveItem(external);
}

void PlayerItemsController::UseItem_Alt(const External& external) {
    if (Item* item = SelectedItem()) item->OnAltUse(external);
}

void PlayerItemsController::SwitchActiveItem(const External& external) {
    const int count = CurentActiveItems();
    // With fewer than two items there is nothing to switch to, and the selection stays without any
    // hook being called.
    if (count < 2) return;
    const int old = selectedActiveItem;
    // The whole list is searched, ending with the item selected now.
    for (int step = 1; step <= count; ++step) {
        // The remainder wraps the search round the list: with 3 items and slot 1 selected it tries
        // 2, then 0, then 1. If only the current item can be used, it is deselected and selected
        // again.
        const int next = (old + step) % count;
        const Item* candidate = ActiveItems[static_cast<size_t>(next)].Get();
        if (!candidate || !candidate->CanUseItem_AtAll()) continue;
        Select(next, external);
        return;
    }
}

bool PlayerItemsController::SelectActiveItem(int index, const External& external) {
    // Choosing the slot that is already selected also returns false, so a true result means that
    // the selection has moved.
    if (index < 0 || index >= CurentActiveItems() || index == selectedActiveItem) return false;
    const Item* candidate = ActiveItems[static_cast<size_t>(index)].Get();
    if (!candidate || !candidate->CanUseItem_AtAll()) return false;
    Select(index, external);
    return true;
}

void PlayerItemsController::Select(int index, const External& external) {
    // Callers must pass an index in range whose item is not null, since the selected item is used
    // below without a test. The old item is told first, while selectedActiveItem still points at
    // it.
    if (Item* previous = SelectedItem()) previous->OnDeSelect(external);
    selectedActiveItem = index;
    Item* selected = SelectedItem();
    selected->OnSelect(external);
    ActiveItemSwitched.Invoke(selected);
    OnCursorMoved();  // the newly selected item shows where it can be used
}

void PlayerItemsController::OnCursorMoved() {
    // Runs on each cursor move and after each selection; without a selected item or the level
    // input there is nobody to tell or no tile to tell of.
    if (Item* item = SelectedItem(); item && input)
        item->OnTilePosChanged(ExternalArgs(input->CurentTileMousePosition));
}

// --- slots and charges ---

void PlayerItemsController::ChangeMaxActiveCount(int amount) {
    if (amount >= 0) {
        // A larger limit leaves the items and the selection as they are.
        maxACtiveItemsCount += amount;
        return;
    }
    // At least one slot remains: a limit of 3 changed by -5 becomes 1, not -2.
    maxACtiveItemsCount = std::max(1, maxACtiveItemsCount + amount);
    const External external = ExternalArgs();
    while (CurentActiveItems() > maxACtiveItemsCount) {
        // Items are dropped from the end, so the earliest slots survive. Each is out of the list
        // before its remove hook runs.
        Item* dropped = ActiveItems.back().Get();
        ActiveItems.pop_back();
        if (dropped) dropped->OnItemRemove(external);
    }
    // The selected slot may have been among those dropped; the clamp then moves the selection to
    // the last one left.
    ClampSelection();
}

bool PlayerItemsController::TryChargeItem(Item* item, int amount) {
    if (!item || !item->isChargeItem) return false;
    // The charge stops at the item's maximum: 2 of 3 charged by 5 gives 3. The result is true even
    // when the item was already full.
    item->curentCharge = std::min(item->curentCharge + amount, item->maxCharge);
    ActiveItemUpdated.Invoke(nullptr);
    return true;
}

void PlayerItemsController::ChargeAllActive() {
    if (!ChargeItemsOnLevelStart) return;
    // Fills every charge item whatever charge it has left, and the one event after the loop covers
    // them all.
    for (const auto& item : ActiveItems)
        if (item && item->isChargeItem) item->curentCharge = item->maxCharge;
    ActiveItemUpdated.Invoke(nullptr);
}

// --- the run-save part ---

void PlayerItemsController::LoadAwake(std::shared_ptr<ItemsSaveData> data) {
    const IItemCatalogue* items = IItemCatalogue::Find(world());
    const ItemHolder_SO* catalogue = items ? items->GetAllItems() : nullptr;
    std::vector<const engine::Template*> templates;
    // Names that the catalogue does not know are skipped, and without a catalogue the inventory
    // ends up with empty lists.
    for (const std::string& name : data->itemNames)
        if (const engine::Template* t = catalogue ? catalogue->GetItem(name) : nullptr)
            templates.push_back(t);
    // The editor's items were never hooked: the lists are emptied without their remove hooks.
    passiveItems.clear();
    ActiveItems.clear();
    selectedActiveItem = 0;
    const External external = ExternalArgs();
    // All copies are made before the first is added. They are made under this object, and
    // SetTrinket relies on that parent to recognise the copies it may destroy.
    std::vector<Item*> copies;
    for (const engine::Template* t : templates)
        if (Item* copy = world().Instantiate<Item>(*t, &gameObject())) copies.push_back(copy);
    // Passive effects are hooked before the active items come; the trinket goes to its slot.
    for (Item* item : copies)
        if (!item->isUseItem) AddItem(item, external);
    for (Item* item : copies)
        if (item->isUseItem) AddItem(item, external);
}

std::shared_ptr<ItemsSaveData> PlayerItemsController::SaveDataRequest() {
    auto part = std::make_shared<ItemsSaveData>();
    // Only names are stored, the trinket's among them, since loading sorts the items again by
    // their own flags. The order within each list is kept, which gives the active items their
    // slots back.
    for (const auto& item : passiveItems)
        if (item) part->itemNames.push_back(item->Name);
    if (const Item* trinket = Trinket()) part->itemNames.push_back(trinket->Name);
    for (const auto& item : ActiveItems)
        if (item) part->itemNames.push_back(item->Name);
    return part;
}

ENGINE_COMPONENT(PlayerItemsController);

}  // namespace game
