// The shop window.
#include "game/presentation/shop/ShopUIController.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "game/foundation/localization/MainLocalizationController.h"
#include "game/input/InputListener.h"
#include "game/presentation/shop/TresureRoomUIController.h"
#include "game/run/items/Item.h"
#include "game/run/player/HpObject.h"
#include "game/run/shop/ShopRoomController.h"

namespace game {

// Runs the shop window: builds a tile for each offer and heart, describes the tile being looked at
// and passes purchases to the shop room. CreateWindow stores the shop and adds the tiles, and Bind
// routes their events to the OnItem handlers. Item tiles are kept in itemSelectUIs, hearts in
// redHeartUi and blueHeartUi, so the two are bought and removed along separate paths. CloseWIndow
// empties both and hides the window.
void ShopUIController::Read(engine::FieldReader& r) {
    r.Required("prefab", prefab);
    r.Field("hp_prefab", hp_prefab);
    r.Field("ifCantBuy", ifCantBuy);
    r.Field("itemDescription", itemDescription);
    r.Field("onItemOverride", onItemOverride);
    r.Field("itemName", itemName);
    r.Field("activeText", activeText);
    r.Field("CanvasGroup", CanvasGroup);
    r.Field("InputListener", InputListener);
    r.Required("itemsHolder", itemsHolder);
    r.Field("healHolder", healHolder);
    r.Field("skipButton", skipButton);
}

void ShopUIController::Start() {
    if (skipButton) skipButton->onClick.Add(*this, [this] { RequestSkip(); });
    CloseWIndow();
}

// Null means that no item is being looked at: the texts are emptied and the cannot-buy notice goes
// too.
void ShopUIController::SetText(const Item* item) {
    const ItemWindowText texts{itemName.Get(), itemDescription.Get(), activeText.Get(), onItemOverride.Get()};
    if (!item) {
        texts.Clear();
        if (ifCantBuy) ifCantBuy->gameObject().SetActive(false);
        return;
    }
    texts.Show(*item, MainLocalizationController::GetString(TresureRoomUIController::activeItemKey),
               MainLocalizationController::GetString(TresureRoomUIController::passiveItemKey),
               MainLocalizationController::GetString(TresureRoomUIController::overrideItemKey));
    if (ifCantBuy) {
        // With no shop set, the item counts as one that cannot be bought and the notice shows.
        const bool canBuy =
            ShopRoomController && ShopRoomController->CanBuy(ShopRoomController->GetPrice(*item));
        ifCantBuy->gameObject().SetActive(!canBuy);
    }
}

void ShopUIController::CreateWindow(const std::vector<PriceData>& items, game::ShopRoomController& shop,
                                    bool spawnHp) {
    SetText(nullptr);
    // Set before any tile is made: AddHpObject needs the shop to tell red from blue and to get the
    // price. Tiles from an earlier call are not removed here; CloseWIndow does that.
    ShopRoomController = &shop;
    if (spawnHp) {
        if (shop.redHp) AddHpObject(*shop.redHp);
        if (shop.blueHp) AddHpObject(*shop.blueHp);
    }
    for (const PriceData& entry : items) AddNreItemUI(entry);
    gameObject().SetActive(true);
}

void ShopUIController::Bind(ItemSelectUI& tile) {
    tile.PointerEnter.Add(*this, [this](ItemSelectUI* t) { OnItemEnter(t); });
    tile.PointerExit.Add(*this, [this](ItemSelectUI* t) { OnItemExit(t); });
    tile.Selected.Add(*this, [this](ItemSelectUI* t) { OnItemSelected(t); });
}

void ShopUIController::AddHpObject(const HpObject& hp) {
    if (!hp_prefab || !healHolder) return;
    auto* tile = world().Instantiate<ShopItemSelectUI>(*hp_prefab, healHolder.Get());
    if (!tile) return;
    // Compared by address, so this has to be the shop's own redHp object; anything else lands in
    // blueHeartUi.
    if (ShopRoomController && &hp == ShopRoomController->redHp.Get())
        redHeartUi = tile;
    else
        blueHeartUi = tile;
    tile->SetUp(hp.sprite.Get(), hp.Name);
    // Hearts use the plain price and are never marked as on sale.
    tile->SetPriceText(ShopRoomController ? ShopRoomController->GetPrice(&hp) : 0);
    Bind(*tile);
    // Hearts show no name.
    if (tile->itemName && tile->itemName->gameObject().parent())
        tile->itemName->gameObject().parent()->SetActive(false);
}

ShopItemSelectUI* ShopUIController::AddNreItemUI(const PriceData& entry) {
    if (!prefab || !itemsHolder || !entry.item) return nullptr;
    auto* tile = world().Instantiate<ShopItemSelectUI>(*prefab, itemsHolder.Get());
    if (!tile) return nullptr;
    // Only tiles listed here are found by TryGetItemPosition and removed by RemoveItemUI.
    itemSelectUIs.emplace_back(tile);
    tile->SetUp(*entry.item);
    tile->SetPriceText(entry.price, entry.isSale);
    Bind(*tile);
    return tile;
}

void ShopUIController::AddNewItem(const PriceData& entry, int position) {
    // The tile is first added like any other, then moved to its place among the holder's children.
    if (ShopItemSelectUI* tile = AddNreItemUI(entry)) tile->gameObject().SetSiblingIndex(position);
}

bool ShopUIController::TryGetItemPosition(const Item& item, int& index) const {
    for (const auto& tile : itemSelectUIs) {
        // Matched by Name, not by address, and the first match wins. The index given back is the
        // place among the siblings, not in itemSelectUIs, so it can be handed to AddNewItem as the
        // position.
        if (tile && tile->item && tile->item->Name == item.Name) {
            index = tile->gameObject().GetSiblingIndex();
            return true;
        }
    }
    index = -1;
    return false;
}

void ShopUIController::OnItemEnter(ItemSelectUI* tile) {
    // A heart tile has no item, so looking at one clears the block.
    SetText(tile ? tile->item.Get() : nullptr);
}

void ShopUIController::OnItemExit(ItemSelectUI*) {
    SetText(nullptr);
}

bool ShopUIController::BuyHeart(ItemSelectUI& tile) {
    game::ShopRoomController* shop = ShopRoomController.Get();
    if (!shop) return false;
    engine::Ref<ShopItemSelectUI>* slot = nullptr;
    bool bought = false;
    // The tile is matched to a heart by its saved name, red first. A name that fits neither leaves
    // bought false.
    if (shop->redHp && tile.ItemSavedName == shop->redHp->Name) {
        bought = shop->Request_BuyHeart_Red();
        slot = &redHeartUi;
    } else if (shop->blueHp && tile.ItemSavedName == shop->blueHp->Name) {
        bought = shop->Request_BuyHeart_Blue();
        slot = &blueHeartUi;
    }
    // bought can be true only in a branch that also sets slot, so slot is not null past this
    // point.
    if (!bought) return false;
    world().Destroy(&tile.gameObject());
    slot->Reset();
    return true;
}

void ShopUIController::OnItemSelected(ItemSelectUI* tile) {
    if (!tile) return;
    // A tile without an item is a heart. On either path a refusal raises OnCantBuy and leaves the
    // tile in place, while ItemSelected and OnBuy fire only after a purchase.
    if (!tile->item) {
        if (!BuyHeart(*tile)) {
            OnCantBuy.Invoke();
            return;
        }
    } else {
        if (!ShopRoomController || !ShopRoomController->Request_Buy(tile->item.Get())) {
            OnCantBuy.Invoke();
            // The block says why: the player cannot pay for it.
            SetText(tile->item.Get());
            return;
        }
        // The cast holds because Bind is given only ShopItemSelectUI tiles by the two methods that
        // add them.
        RemoveItemUI(static_cast<ShopItemSelectUI*>(tile));
    }
    ItemSelected.Invoke(tile);
    OnBuy.Invoke();
}

void ShopUIController::RemoveItemUI(ShopItemSelectUI* tile) {
    auto it = std::find_if(itemSelectUIs.begin(), itemSelectUIs.end(),
                           [&](const auto& t) { return t.Get() == tile; });
    // A tile that is not listed, such as a heart, is left alone.
    if (it == itemSelectUIs.end()) return;
    // A listed reference may have become null; its entry is still erased, so the loop in
    // CloseWIndow gets shorter each time round and ends.
    if (tile) world().Destroy(&tile->gameObject());
    itemSelectUIs.erase(it);
}

void ShopUIController::CloseWIndow() {
    while (!itemSelectUIs.empty()) RemoveItemUI(itemSelectUIs.front().Get());
    // Hearts are not in itemSelectUIs and need their own clearing. One already bought was reset by
    // BuyHeart and is skipped by the check.
    for (auto* heart : {&redHeartUi, &blueHeartUi}) {
        if (*heart) world().Destroy(&(*heart)->gameObject());
        heart->Reset();
    }
    gameObject().SetActive(false);
}

ENGINE_COMPONENT(ShopUIController);

}  // namespace game
