// The shop: offers and their prices, purchases of items and hearts, and its part of the run save.
#include "game/run/shop/ShopRoomController.h"

#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "game/foundation/random/GameRandom.h"
#include "game/run/items/Item.h"
#include "game/run/player/HpObject.h"
#include "game/run/player/Player.h"
#include "game/run/player/PlayerGoldController.h"
#include "game/run/player/PlayerHPController.h"
#include "game/run/player/PlayerItemsController.h"
#include "game/run/pools/ItemPoolController.h"
#include "game/run/shop/IShopWindow.h"
#include "game/run/shop/ItemOffers.h"
#include "game/run/shop/ShopPricesController_SO.h"

namespace game {

// Runs one shop visit from drawing the offers to closing. CreateShopWindow clears the visit's
// offers, sale count and restock counts, then fills `items` through DrawOffer, which prices each
// offer once; a purchase looks that stored price up, so the sale is not drawn again. Purchases
// check first, then take the gold, hand over the goods and raise the events. CloseWindow adds one
// to `shopIndexCount`, which feeds the next shop's prices and is the one value put into the run
// save. Start takes the player's controllers, without which purchases are refused.
int ShopRoomController::RestockData::Get(int slot) const {
    auto it = restockData.find(slot);
    // A slot without an entry counts as 0 restocks; using find keeps this read from adding an
    // entry.
    return it == restockData.end() ? 0 : it->second;
}

void ShopRoomController::Read(engine::FieldReader& r) {
    r.Required("shopPrices", shopPrices);
    r.Field("redHp", redHp);
    r.Field("blueHp", blueHp);
    r.Field("redHpPrice", redHpPrice);
    r.Field("blueHpPrice", blueHpPrice);
    r.Field("saleChance", saleChance);
    r.Field("saleMult", saleMult);
    r.Field("maxSaleItems", maxSaleItems);
    r.Field("shopItemsCount", shopItemsCount);
    r.Field("spawnHp", spawnHp);
    r.Field("itemsRestock", itemsRestock);
    r.Field("hpRestock", hpRestock);
}

void ShopRoomController::Start() {
    // The window is searched for by its interface but held as a component, so Window() casts it
    // back on each use.
    window_ = dynamic_cast<engine::Component*>(world().FindObjectOfType<IShopWindow>(true));
    if (IShopWindow* window = Window()) window->AddSkipRequestedListener(*this, [this] { CloseWindow(); });
    if (game::Player* player = Player::instance) {
        PlayerGoldController = player->goldController;
        PlayerItemsController = player->itemsController;
        PlayerHPController = player->playerHPController;
    }
}

IShopWindow* ShopRoomController::Window() const {
    return dynamic_cast<IShopWindow*>(window_.Get());
}

// --- prices ---

int ShopRoomController::GetItemPrice(const Item& item, int shopIndex, int restockIndex, bool& isSale) {
    // Cleared first, so that the return without a price table also leaves the caller a defined
    // value.
    isSale = false;
    if (!shopPrices) return 0;
    int price = shopPrices->GetPrice(item) + shopPrices->GetPriceIncrease(shopIndex) +
                shopPrices->GetPriceIncrease_Resotck(restockIndex);
    // A number is drawn only while the cap has room, so reaching the cap also changes how many
    // levelGen numbers the shop uses up. With the default cap of 0 there are no sales.
    if (curentSaleItems < maxSaleItems) {
        const float r = GameRandom::Range(GameRandom::RandomType::levelGen, 0.0f, 1.0f);
        if (r < saleChance) {
            ++curentSaleItems;
            isSale = true;
            // Rounds down: with saleMult 0.5, a price of 7 becomes floor(3.5) = 3.
            price = static_cast<int>(std::floor(saleMult * static_cast<float>(price)));
        }
    }
    return price;
}

int ShopRoomController::GetPrice(const Item& item) const {
    // The stored price comes first because it already holds the increases and any sale; the
    // table's base price below has neither.
    for (const PriceData& offer : items)
        if (offer.item.Get() == &item) return offer.price;
    return shopPrices ? shopPrices->GetPrice(item) : 0;
}

int ShopRoomController::GetPrice(const HpObject* heart) const {
    // Without the null test, a null heart would match an unset redHp and be given its price.
    if (heart && heart == redHp.Get()) return redHpPrice;
    if (heart && heart == blueHp.Get()) return blueHpPrice;
    return 0;
}

bool ShopRoomController::CanBuy(int cost) const {
    // Equal is enough: 5 gold buys at a price of 5. A true result also proves that the gold
    // controller exists, which the purchases rely on when they call RemoveGold.
    return PlayerGoldController && PlayerGoldController->gold >= cost;
}

// --- the visit ---

ShopRoomController::PriceData ShopRoomController::DrawOffer(int restockIndex) {
    // Nothing this visit has offered is offered again, a restock included.
    std::vector<std::string> offered;
    // Bought offers stay in `items`, so they are excluded from later draws too.
    for (const PriceData& o : items)
        if (o.item) offered.push_back(o.item->Name);
    PriceData offer;
    offer.item =
        ItemPoolController ? ItemPoolController->GetOfferFromPool(ItemPoolType::shop, offered) : nullptr;
    // An empty draw is not priced, so it cannot use up a sale. This visit is not yet counted in
    // shopIndexCount, so with no shop closed before, the index is 0.
    if (offer.item) offer.price = GetItemPrice(*offer.item, shopIndexCount, restockIndex, offer.isSale);
    return offer;
}

void ShopRoomController::CreateShopWindow() {
    // All three are reset before the first draw, because DrawOffer reads `items` for its
    // exclusions and GetItemPrice reads the sale count.
    restockData.restockData.clear();
    items.clear();
    curentSaleItems = 0;
    // Empty draws are dropped, so a pool that runs out gives fewer offers than shopItemsCount, not
    // empty entries.
    for (int i = 0; i < shopItemsCount; ++i)
        if (PriceData offer = DrawOffer(0); offer.item) items.push_back(offer);
    // Set before the window and the listeners run, since CloseWindow does nothing while this is
    // false; the path without a window below depends on it.
    isOpen_ = true;
    IShopWindow* window = Window();
    if (window) window->CreateWindow(items, *this, spawnHp);
    OnOpen.Invoke();
    if (!window) {  // nothing to buy from: the visit ends at once
        engine::Log::Warning("The shop has no window; it closes at once");
        CloseWindow();
    }
}

void ShopRoomController::CloseWindow() {
    if (!isOpen_) return;  // one close a visit
    isOpen_ = false;
    if (IShopWindow* window = Window()) window->CloseWIndow();
    for (const PriceData& offer : items) DiscardOffer(PlayerItemsController.Get(), offer.item.Get());
    // Counted at the close, so restocks during the visit still use the old index and the increase
    // starts with the next shop.
    ++shopIndexCount;
    OnClose.Invoke();
}

bool ShopRoomController::Request_Buy(Item* item) {
    if (!item) return false;
    const int cost = GetPrice(*item);
    // Both controllers are checked before any gold is taken, so the player never pays for an item
    // that cannot be handed over.
    if (!CanBuy(cost) || !PlayerItemsController) {
        OnCantBuy.Invoke();
        return false;
    }
    PlayerGoldController->RemoveGold(cost);
    GiveOffer(*PlayerItemsController, *item);
    int slot = -1;
    IShopWindow* window = Window();
    // Asked before the purchase events are raised, so their listeners cannot affect which slot is
    // found.
    if (itemsRestock && window) window->TryGetItemPosition(*item, slot);
    OnItemBuy.Invoke();
    ItemBuy.Invoke(item);
    if (!itemsRestock) return true;
    PriceData offer = DrawOffer(restockData.Get(slot));
    if (offer.item) {
        // Appended rather than written over the sold entry: GetPrice then finds the new offer, and
        // DrawOffer still sees the sold one.
        items.push_back(offer);
        if (window) window->AddNewItem(offer, slot);
    }
    restockData.Set(slot, restockData.Get(slot) + 1);
    return true;
}

bool ShopRoomController::BuyHeart(const HpObject* heart, int price) {
    // Whether the heart can be picked up is settled before the payment, so a refused heart costs
    // nothing.
    if (!CanBuy(price) || !PlayerHPController || !PlayerHPController->CanPickUpHeart(heart)) {
        OnCantBuy.Invoke();
        return false;
    }
    PlayerGoldController->RemoveGold(price);
    PlayerHPController::HpEventArgs args(1, heart, &gameObject());
    PlayerHPController->RequestPickUpHeart(args);
    OnItemBuy.Invoke();
    return true;
}

std::shared_ptr<ShopSaveData> ShopRoomController::SaveDataRequest() {
    auto data = std::make_shared<ShopSaveData>();
    data->shopIndex = shopIndexCount;
    return data;
}

ENGINE_COMPONENT(ShopRoomController);

}  // namespace game
