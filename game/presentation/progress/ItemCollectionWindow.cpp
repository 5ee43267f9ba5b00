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
    r.Field("pageCount", pageCount);
    r.Field("itemsUnlocked", itemsUnlocked);
    r.Field("pageDescription", pageDescription);
    r.Field("PreviousPage", PreviousPage);
    r.Field("NextPage", NextPage);
    r.Field("infoPanel", infoPanel);
    r.Field("infoLocked", infoLocked);
    r.Field("infoUnlocked", infoUnlocked);
}

void ItemCollectionWindow::Awake() {
    holdersCount = static_cast<int>(itemHolders.size());
    if (PreviousPage) PreviousPage->onClick.Add(*this, [this] { OnPrevPage(); });
    if (NextPage) NextPage->onClick.Add(*this, [this] { OnNextPage(); });
}

void ItemCollectionWindow::OnEnable() {
    // Built again each time, with its pages: a collection that grew since shows its new last page at once.
    Build();
    curentPageIndex = 0;
    OpenNewPage(0);
    if (infoPanel) infoPanel->gameObject().SetActive(false);
    TouchSelectButton::SelectedChanged.Add(*this, [this](TouchSelectButton* b) { OnSelected(b); });
}

void ItemCollectionWindow::OnDisable() {
    TouchSelectButton::SelectedChanged.RemoveAll(*this);
}

void ItemCollectionWindow::OnSelected(TouchSelectButton* button) {
    const auto* slot = dynamic_cast<ItemCollection_UI_Object*>(button);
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
    maxPageIndex = holdersCount > 0 && !items.empty() ? (static_cast<int>(items.size()) - 1) / holdersCount : 0;
}

void ItemCollectionWindow::SetUp_MainMenu() {
    items.clear();
    int unlocked = 0;
    if (all_items)
        for (const engine::TemplateRef& entry : all_items->items) {
            const Item* item = ItemHolder_SO::ItemOf(entry.Get());
            if (!item || item->pools.empty()) continue;
            const bool isUnlocked = (unlockController && unlockController->IsItemUnlocked(entry.Get())) ||
                                    (curentPool && curentPool->HasItem(*item));
            unlocked += isUnlocked;
            items.push_back({item, isUnlocked});
        }
    std::stable_sort(items.begin(), items.end());
    if (itemsUnlocked) itemsUnlocked->SetText(std::to_string(unlocked) + "/" + std::to_string(items.size()));
}

void ItemCollectionWindow::SetUp_InGame() {
    items.clear();
    const PlayerItemsController* inventory = Player::instance ? Player::instance->itemsController.Get() : nullptr;
    if (all_items && inventory)
        for (const engine::TemplateRef& entry : all_items->items) {
            const Item* item = ItemHolder_SO::ItemOf(entry.Get());
            if (item && !item->pools.empty() && inventory->HasItem(item)) items.push_back({item, true});
        }
    std::stable_sort(items.begin(), items.end());
    if (pageDescription) pageDescription->gameObject().SetActive(items.empty());
}

void ItemCollectionWindow::OpenNewPage(int index) {
    curentPageIndex = std::clamp(index, 0, maxPageIndex);
    const bool hasNext = curentPageIndex < maxPageIndex, hasPrevious = curentPageIndex > 0;
    if (mainMenuVariant) {
        if (NextPage) NextPage->interactable = hasNext;
        if (PreviousPage) PreviousPage->interactable = hasPrevious;
    } else {
        if (NextPage) NextPage->gameObject().SetActive(hasNext);
        if (PreviousPage) PreviousPage->gameObject().SetActive(hasPrevious);
    }
    if (pageCount) {
        pageCount->SetText(std::to_string(curentPageIndex + 1) + "/" + std::to_string(maxPageIndex + 1));
        if (!mainMenuVariant) pageCount->gameObject().SetActive(hasNext);
    }
    for (int i = 0; i < holdersCount; ++i) {
        ItemCollection_UI_Object* slot = itemHolders[static_cast<size_t>(i)].Get();
        if (!slot) continue;
        const size_t entry = static_cast<size_t>(holdersCount * curentPageIndex + i);
        slot->gameObject().SetActive(entry < items.size());
        if (!slot->rarityColours) slot->rarityColours = infoPanel;
        if (entry < items.size()) slot->SetUp(*items[entry].item, items[entry].isUnlocked, false, false, mainMenuVariant);
    }
}

void ItemCollectionWindow::OnPrevPage() {
    if (curentPageIndex > 0) --curentPageIndex;
    OpenNewPage(curentPageIndex);
}

void ItemCollectionWindow::OnNextPage() {
    if (curentPageIndex < maxPageIndex) ++curentPageIndex;
    OpenNewPage(curentPageIndex);
}

ENGINE_COMPONENT(ItemCollectionWindow);

}  // namespace game
