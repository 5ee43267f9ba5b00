// The shop between levels (a component under the progression): offers drawn from the shop pool at prices
// that grow with every shop closed in the run and with every restock of a window slot, some marked as sales,
// and red and blue hearts for sale. The HUD's shop window shows the offers and calls back here for prices and
// purchases; its leave button closes the shop. The number of shops closed is kept in the run save
// ("Shop_Save_Data"); offers, sales and restocks live for one visit.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/foundation/runsave/GameLevelSaveDataUser.h"
#include "game/foundation/runsave/RunSaveRecords.h"
#include "game/run/shop/ShopPriceData.h"

namespace game {

class HpObject;
class IShopWindow;
class Item;
class ItemPoolController;
class PlayerGoldController;
class PlayerHPController;
class PlayerItemsController;
class ShopPricesController_SO;

class ShopRoomController : public GameLevelSaveDataUser<ShopSaveData> {
public:
    using PriceData = ShopPriceData;
    using ShopSaveData = game::ShopSaveData;
    // How often each window slot has been restocked in this visit.
    struct RestockData {
        std::map<int, int> restockData;
        int Get(int slot) const;
        void Set(int slot, int value) { restockData[slot] = value; }
    };

    engine::Ref<game::PlayerGoldController> PlayerGoldController;  // taken when the shop starts
    engine::Ref<game::PlayerHPController> PlayerHPController;
    engine::Ref<game::PlayerItemsController> PlayerItemsController;
    engine::Ref<game::ItemPoolController> ItemPoolController;  // the run's pools when not set
    engine::AssetRef<ShopPricesController_SO> shopPrices;
    engine::AssetRef<HpObject> redHp, blueHp;  // the hearts on sale
    int redHpPrice = 3, blueHpPrice = 5;
    engine::Event<> OnItemBuy;
    engine::Event<Item*> ItemBuy;
    engine::Event<> OnCantBuy, OnOpen, OnClose;
    float saleChance = 0;  // 0 to 1
    float saleMult = 0.5f;
    int maxSaleItems = 0;
    int curentSaleItems = 0;
    int shopItemsCount = 3;        // offers per visit
    bool spawnHp = true;           // the window also sells hearts
    int shopIndexCount = 0;        // shops closed so far in the run
    bool itemsRestock = false;     // a bought offer's slot is refilled at once
    bool hpRestock = false;        // read by the shop window
    std::vector<PriceData> items;  // the offers in slot order, restocked ones appended
    RestockData restockData;

    void Read(engine::FieldReader& r) override;

    // At the end of the shop step's fade-in: draws the offers and opens the window.
    void CreateShopWindow();
    // The window's leave button: the window closes and the shop step is over.
    void CloseWindow();
    // A purchase; refused (OnCantBuy, false) without enough gold, and then nothing changes.
    bool Request_Buy(Item* item);
    bool Request_BuyHeart_Red() { return BuyHeart(redHp.Get(), redHpPrice); }
    bool Request_BuyHeart_Blue() { return BuyHeart(blueHp.Get(), blueHpPrice); }
    // The price of that offer; for an item not on offer, its base price.
    int GetPrice(const Item& item) const;
    int GetPrice(const HpObject* heart) const;
    bool CanBuy(int cost) const;
    // An offer's price for a shop and a restock count; draws a sale while the sale cap allows.
    int GetItemPrice(const Item& item, int shopIndex, int restockIndex, bool& isSale);
    IShopWindow* Window() const;

protected:
    void Start() override;

    void LoadAwake(std::shared_ptr<ShopSaveData> data) override { shopIndexCount = data->shopIndex; }
    std::shared_ptr<ShopSaveData> SaveDataRequest() override;
    std::string GetSaveName() const override { return "Shop_Save_Data"; }

private:
    bool BuyHeart(const HpObject* heart, int price);
    PriceData DrawOffer(int restockIndex);
    void GiveToPlayer(Item& item);

    engine::Ref<engine::Component> window_;  // the IShopWindow
    bool isOpen_ = false;
};

}  // namespace game
