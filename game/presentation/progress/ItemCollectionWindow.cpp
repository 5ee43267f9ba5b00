// The item collection and its pages.
#include "game/presentation/progress/ItemCollectionWindow.h"

#include <algorithm>
#include <string>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/meta/achievements/UnlockControllerData_SO.h"
#include "game/presentation/hud/ItemTextUIObject.h"
#include "game/presentation/progress/ItemCollection_UI_Object.h"
#include "game/run/items/Item.h"
#include "game/run/items/ItemHolder_SO.h"
#include "game/run/player/Player.h"
#include "game/run/player/PlayerItemsController.h"

namespace game {

// Lists items in a sorted order, pages them through a fixed set of slots and describes the
// selected one. Each OnEnable runs Build, which fills `items` for the menu or the level and then
// counts the pages, before the first page is opened. The paging base class fetches entries through
// SlotObject, EntryCount and ShowEntry. While the window is enabled, OnSelected follows the shared
// selection event and fills the info panel from the state stored in the slot.
bool ItemCollectionWindow::ItemHolder::operator<(const ItemHolder& other) const {
    if (isUnlocked != other.isUnlocked) return isUnlocked;
    return item->rarity > other.item->rarity;
}

void ItemCollectionWindow::Read(engine::FieldReader& r) {
    r.Field("unlockController", unlockController);
    r.Field("itemHolders", itemHolders);
    r.Field("mainMenuVariant", mainMenuVariant);
    r.Field("all_items", all_items);
    r.Field("curentPool", curentPool);
    r.Field("itemsUnlocked", itemsUnlocked);
    r.Field("pageDescription", pageDescription);
    ReadPaging(r);
    r.Field("infoPanel", infoPanel);
    r.Field("infoLocked", infoLocked);
    r.Field("infoUnlocked", infoUnlocked);
}

void ItemCollectionWindow::Awake() {
    // The number of slots is the page size, so it is bound once here, while the number of items
    // may change at each opening.
    BindPageButtons(static_cast<int>(itemHolders.size()));
    hidePageButtons = !mainMenuVariant;
}

void ItemCollectionWindow::OnEnable() {
    // Built again each time, with its pages: a collection that grew since shows its new last page at once.
    Build();
    curentPageIndex = 0;
    OpenNewPage(0);
    if (infoPanel) infoPanel->gameObject().SetActive(false);
    // Paired with the removal in OnDisable: without it, each reopening would add another handler,
    // and a closed window would still react to selections elsewhere.
    TouchSelectButton::SelectedChanged.Add(*this, [this](TouchSelectButton* b) { OnSelected(b); });
}

void ItemCollectionWindow::OnDisable() {
    TouchSelectButton::SelectedChanged.RemoveAll(*this);
}

void ItemCollectionWindow::OnSelected(TouchSelectButton* button) {
    const auto* slot = dynamic_cast<ItemCollection_UI_Object*>(button);
    // SelectedChanged reports buttons of other windows too, so the slot must be one of
    // itemHolders. It must also hold an item, because the panel is filled from *slot->item. Any
    // other selection, or none, hides the panel.
    const bool ours = slot && slot->item &&
                      std::any_of(itemHolders.begin(), itemHolders.end(), [slot](const auto& h) { return h.Get() == slot; });
    if (!infoPanel) return;
    infoPanel->gameObject().SetActive(ours);
    if (!ours) return;
    infoPanel->SetUp(*slot->item);
    if (infoLocked) infoLocked->gameObject().SetActive(!slot->isUnlocked);
    if (infoUnlocked) infoUnlocked->gameObject().SetActive(slot->isUnlocked);
}

void ItemCollectionWindow::Build() {
    if (mainMenuVariant)
        SetUp_MainMenu();
    else
        SetUp_InGame();
    // Counted after either variant has filled the list; an earlier count would use the previous
    // opening's items.
    CountPages(items.size());
}

void ItemCollectionWindow::SetUp_MainMenu() {
    items.clear();
    int unlocked = 0;
    if (all_items)
        for (const engine::TemplateRef& entry : all_items->items) {
            const Item* item = ItemHolder_SO::ItemOf(entry.Get());
            // Items in no pool are left out of both numbers of the counter, so they cannot keep it
            // from reaching its total.
            if (!item || item->pools.empty()) continue;
            // Either source is enough: an item in curentPool counts as unlocked even if
            // unlockController does not list it, or is not set.
            const bool isUnlocked = (unlockController && unlockController->IsItemUnlocked(entry.Get())) ||
                                    (curentPool && curentPool->HasItem(*item));
            unlocked += isUnlocked;
            items.push_back({item, isUnlocked});
        }
    // A locked epic item still comes after every unlocked one, whatever its rarity. The stable
    // sort keeps the order of all_items among equals. The comparison dereferences `item`, so null
    // items must be filtered out before this point.
    std::stable_sort(items.begin(), items.end());
    if (itemsUnlocked) itemsUnlocked->SetText(std::to_string(unlocked) + "/" + std::to_string(items.size()));
}

void ItemCollectionWindow::SetUp_InGame() {
    items.clear();
    // Without a player or an inventory the list stays empty, and pageDescription is shown as for a
    // player who holds nothing.
    const PlayerItemsController* inventory = Player::instance ? Player::instance->itemsController.Get() : nullptr;
    if (all_items && inventory)
        for (const engine::TemplateRef& entry : all_items->items) {
            const Item* item = ItemHolder_SO::ItemOf(entry.Get());
            if (item && !item->pools.empty() && inventory->HasItem(item)) items.push_back({item, true});
        }
    std::stable_sort(items.begin(), items.end());
    // This text is visible only while the list is empty; it is switched on each build, so it goes
    // away once an item is held.
    if (pageDescription) pageDescription->gameObject().SetActive(items.empty());
}

// Expects an index below itemHolders.size(); null marks a position with no slot assigned.
engine::GameObject* ItemCollectionWindow::SlotObject(int slot) const {
    ItemCollection_UI_Object* holder = itemHolders[static_cast<size_t>(slot)].Get();
    return holder ? &holder->gameObject() : nullptr;
}

void ItemCollectionWindow::ShowEntry(int slot, std::size_t entry) {
    ItemCollection_UI_Object& holder = *itemHolders[static_cast<size_t>(slot)];
    // Set before SetUp, so that the slot already has its source of rarity colours when it is
    // drawn. A slot that names its own keeps it.
    if (!holder.rarityColours) holder.rarityColours = infoPanel;
    holder.SetUp(*items[entry].item, items[entry].isUnlocked, false, false, mainMenuVariant);
}

ENGINE_COMPONENT(ItemCollectionWindow);

}  // namespace game
