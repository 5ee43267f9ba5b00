// The shop and the treasure room: prices by base, shop count and restocks; sales capped and drawn from the
// level-generation stream; purchases refused without gold (the item kept) or without room for a heart; a
// restocked slot; the close; one choice or gold for skipping in the treasure room, and a room that ends once;
// and the offers of one window, which never name an item twice whatever the pools hold.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "engine/core/Log.h"
#include "game/run/items/ItemHolder_SO.h"
#include "game/run/player/HpObject.h"
#include "game/run/shop/ShopPricesController_SO.h"
#include "tests/game/board/BoardTestKit.h"
#include "tests/game/run/RoomsFixture.h"

namespace run_tests {
namespace {

using game::ShopPricesController_SO;

// Works the shop and treasure room controllers directly, with pools filled by hand and windows
// that record what they were told to show. ShopTest gives the shop a price table and six items;
// TreasureTest opens the room in its SetUp, so its tests begin with the offers on display;
// OffersTest fills and clears the pools case by case. A visit runs from creating the window
// through purchases or choices to closing it, and a frame is stepped before checking what was
// destroyed.
class ShopTest : public ::testing::Test, public RoomsFixture {
protected:
    void SetUp() override {
        prices.default_price = 10;
        // Each pair is a shop index and what it adds: the first shop sells at 10, the second at 10
        // + 5 = 15.
        prices.priceIncreases = {{0, 0}, {1, 5}};
        // The shop reads this same object, so a test can still change the prices after SetUp.
        shop->shopPrices.Set(&prices);
        for (const char* name : {"A", "B", "C", "D", "E", "F"})
            shopPool->AddItem(PoolItem(name, R"(["shop"])"));
        shop->OnCantBuy.Add([this] { ++refusals; });
    }
    std::vector<int> OfferPrices() const {
        std::vector<int> out;
        for (const auto& offer : shop->items) out.push_back(offer.price);
        return out;
    }

    ShopPricesController_SO prices;
    int refusals = 0;
};

TEST_F(ShopTest, PricesGrowWithTheShopsClosedAndTheLastIncreaseStays) {
    for (const char* name : {"X", "Y", "Z"}) fallback->AddItem(PoolItem(name, "[]"));  // never runs out
    // With the shop's own pool empty, all three offers of every visit come from the fallback.
    shopPool->items.clear();
    struct Case {
        int shopIndex;
        int price;
    };
    // Index 4 is past the table, whose last entry still applies: 10 + 5 = 15.
    for (const Case c : {Case{0, 10}, Case{1, 15}, Case{4, 15}}) {
        shop->shopIndexCount = c.shopIndex;
        shop->CreateShopWindow();
        EXPECT_EQ(OfferPrices(), (std::vector<int>{c.price, c.price, c.price})) << "shop " << c.shopIndex;
        shop->CloseWindow();
        // Closing is what advances the count; the next case then overwrites it.
        EXPECT_EQ(shop->shopIndexCount, c.shopIndex + 1);
    }
    prices.restockIncrease = {{0, 0}, {1, 3}};
    EXPECT_EQ(prices.GetPriceIncrease_Resotck(1), 3);
    EXPECT_EQ(prices.GetPriceIncrease_Resotck(2), 3) << "the last entry";
    EXPECT_EQ(ShopPricesController_SO().GetPriceIncrease(3), 0) << "no table, no increase";
    prices.extrodinary_prices = {{25, content.FindTemplate("pool/A")}};
    const game::Item& a = *game::ItemHolder_SO::ItemOf(content.FindTemplate("pool/A"));
    // Starts true so that the check below proves the call writes it.
    bool sale = true;
    // The item's own price replaces the default 10, and the increases for shop 1 and restock 1
    // still come on top: 33.
    EXPECT_EQ(shop->GetItemPrice(a, 1, 1, sale), 25 + 5 + 3);
    EXPECT_FALSE(sale);
}

TEST_F(ShopTest, SalesStopAtTheirCapAndDrawOnlyWhileUnderIt) {
    // An odd price shows the rounding: half of 15 is 7.5, sold at 7.
    prices.default_price = 15;
    shop->saleChance = 2;  // every draw is a sale
    shop->maxSaleItems = 2;
    // Taken before the window is created, so the count covers exactly its draws. The third offer
    // comes after the cap of 2 is reached and draws nothing, which leaves the level generation
    // stream two draws on, not three.
    const engine::RandomState before = board_tests::LevelGenState();
    shop->CreateShopWindow();
    EXPECT_EQ(OfferPrices(), (std::vector<int>{7, 7, 15}));
    EXPECT_EQ(board_tests::DrawsSince(before), 2);
    EXPECT_TRUE(shop->items[0].isSale && !shop->items[2].isSale);
    EXPECT_EQ(shopWindow->shown.size(), 3u);
}

TEST_F(ShopTest, APurchaseNeedsTheGoldAndGivesTheItemWithFullCharges) {
    shop->CreateShopWindow();
    game::Item* offer = shop->items[0].item.Get();
    offer->isChargeItem = true;
    offer->maxCharge = 3;
    // One short of the price of 10.
    gold->gold = 9;
    EXPECT_FALSE(shop->Request_Buy(offer));
    EXPECT_EQ(refusals, 1);
    EXPECT_EQ(gold->gold, 9);
    EXPECT_EQ(items->CurentActiveItems(), 1) << "only the pickaxe";

    gold->gold = 12;
    std::vector<std::string> bought;
    shop->ItemBuy.Add([&](game::Item* item) { bought.push_back(item->Name); });
    EXPECT_TRUE(shop->Request_Buy(offer));
    EXPECT_EQ(gold->gold, 2);
    // The same object, not a copy: the offer itself moves into the inventory.
    EXPECT_EQ(items->ActiveItems.back().Get(), offer);
    EXPECT_EQ(offer->curentCharge, 3);
    EXPECT_EQ(bought, (std::vector<std::string>{offer->Name}));
    EXPECT_EQ(shop->GetPrice(*offer), 10) << "the bought offer stays";

    shop->CloseWindow();  // the leave button
    // The frame lets the offers destroyed by the close leave the hierarchy before the children are
    // counted.
    Step();
    EXPECT_FALSE(shopWindow->open);
    EXPECT_EQ(items->ActiveItems.back().Get(), offer) << "bought: kept";
    EXPECT_EQ(items->gameObject().children().size(), 2u) << "the pickaxe and the bought item; the rest went";
    // The closed shop's offers: the bought one is still the player's item, the destroyed ones read null.
    ASSERT_EQ(shop->items.size(), 3u);
    EXPECT_EQ(shop->items[0].item.Get(), offer);
    EXPECT_EQ(shop->items[1].item.Get(), nullptr);
    EXPECT_EQ(shop->items[2].item.Get(), nullptr);
}

TEST_F(ShopTest, ARestockRefillsTheBoughtSlotAtTheRestockPrice) {
    prices.restockIncrease = {{0, 0}, {1, 3}};
    shop->itemsRestock = true;
    shop->CreateShopWindow();
    gold->gold = 50;
    // Slot 1 rather than 0, so that a slot number left at zero would show.
    ASSERT_TRUE(shop->Request_Buy(shop->items[1].item.Get()));
    ASSERT_EQ(shopWindow->restocked.size(), 1u);
    EXPECT_EQ(shopWindow->restocked[0].second, 1) << "the bought offer's slot";
    EXPECT_EQ(shopWindow->restocked[0].first.price, 10) << "first restock of the slot: +0";
    // The replacement is appended and the bought offer keeps its place: 3 + 1.
    EXPECT_EQ(shop->items.size(), 4u);
    // Counted after pricing: this restock was priced with entry 0, and the slot's next one would
    // use entry 1, +3.
    EXPECT_EQ(shop->restockData.Get(1), 1);
}

TEST_F(ShopTest, AHeartIsSoldOnlyWhenThereIsRoomForIt) {
    shop->redHp.Set(content.assets().Get<game::HpObject>("test/Red"));
    shop->redHpPrice = 4;
    gold->gold = 20;
    game::PlayerHPController::HpEventArgs hit(1, nullptr);
    // The hit empties one of the two containers, which makes the room for the purchase.
    hearts->RequestTakeDamage(hit);
    ASSERT_EQ(Hearts(), "re");
    EXPECT_TRUE(shop->Request_BuyHeart_Red());
    EXPECT_EQ(Hearts(), "rr");
    EXPECT_EQ(gold->gold, 16);
    // The 16 gold left would cover the price of 4, so this refusal comes from the full containers
    // alone.
    EXPECT_FALSE(shop->Request_BuyHeart_Red()) << "full containers";
    EXPECT_EQ(gold->gold, 16);
    EXPECT_EQ(refusals, 1);
    EXPECT_EQ(shop->GetPrice(shop->redHp.Get()), 4);
}

// Four items for three tiles, so the pool alone can fill the window. The end listener is added
// before the window opens and counts every end.
class TreasureTest : public ::testing::Test, public RoomsFixture {
protected:
    void SetUp() override {
        for (const char* name : {"A", "B", "C", "D"}) treasurePool->AddItem(PoolItem(name, R"(["trasure"])"));
        treasure->ItemSelected.Add([this] { ++ends; });
        treasure->waitTimeOnEnd = 0.5f;
        treasure->goldOnSkip = 6;
        treasure->CreateWindow();
    }
    int ends = 0;
};

TEST_F(TreasureTest, OneChoiceIsTakenAndTheRoomEndsOnce) {
    ASSERT_EQ(treasureWindow->shown.size(), 3u);
    game::Item* chosen = treasureWindow->shown[1];
    engine::GameObject tile(*world, "Tile");
    // The window's events stand in for the player's taps; the tile goes along so that the
    // controller can name it when it fades the choice.
    treasureWindow->ItemSelected.Invoke({&tile, chosen});
    treasureWindow->ItemSelected.Invoke({&tile, treasureWindow->shown[2]});  // too late
    treasureWindow->SkipRequested.Invoke();                                  // too late
    EXPECT_EQ(items->ActiveItems.back().Get(), chosen);
    EXPECT_EQ(items->CurentActiveItems(), 2);
    // The late skip would have paid 6.
    EXPECT_EQ(gold->gold, 0);
    EXPECT_EQ(treasureWindow->faded, (std::vector<engine::GameObject*>{&tile}));
    // 0.4 is short of the 0.5 pause; the 0.2 after it brings the total to 0.6 and past it.
    StepSeconds(0.4);
    EXPECT_EQ(ends, 0) << "a pause first";
    StepSeconds(0.2);
    EXPECT_EQ(ends, 1);
    treasure->CloseWindow();
    Step();
    EXPECT_FALSE(treasureWindow->open);
    EXPECT_EQ(items->gameObject().children().size(), 2u) << "the offers not taken went";
}

TEST_F(TreasureTest, SkippingTwiceQuicklyPaysOnce) {
    treasureWindow->SkipRequested.Invoke();
    treasureWindow->SkipRequested.Invoke();
    // Checked before any frame runs: the gold is paid at once, and 12 would mean both skips
    // counted.
    EXPECT_EQ(gold->gold, 6);
    EXPECT_EQ(items->CurentActiveItems(), 1);
    StepSeconds(0.6);
    EXPECT_EQ(ends, 1);
}

// Whatever the run's pool and the fallback hold (the same template twice, the fallback's items the pool's, too
// few of either), a shop or a treasure room offers each item once, and offers fewer when nothing else is
// left; a restock offers nothing the visit offered before.
class OffersTest : public ::testing::Test, public RoomsFixture {
protected:
    static std::vector<std::string> NamesOf(const std::vector<game::Item*>& offers) {
        std::vector<std::string> names;
        for (const game::Item* item : offers) names.push_back(item ? item->Name : "-");
        // Sorting makes the result independent of the draw order and puts equal names side by
        // side, which the adjacent_find below relies on. Two null offers would both read "-" and
        // count as a repeat.
        std::sort(names.begin(), names.end());
        return names;
    }
    std::vector<game::Item*> ShopOffers() const {
        std::vector<game::Item*> offers;
        for (const auto& offer : shop->items) offers.push_back(offer.item.Get());
        return offers;
    }
};

TEST_F(OffersTest, OneWindowNeverOffersAnItemTwice) {
    struct Case {
        const char* what;
        std::vector<const char*> pool, fallback;
        // Left empty when the draw decides which items appear, as with four items for three
        // places; only uniqueness and the limit of three are checked then.
        std::vector<std::string> expected;
    } cases[] = {
        {"one item left, and the fallback's", {"A"}, {"A", "B"}, {"A", "B"}},
        {"a template twice in the pool", {"A", "A", "B"}, {"C"}, {"A", "B", "C"}},
        {"an empty pool, a fallback of one", {}, {"F"}, {"F"}},
        {"enough items", {"A", "B", "C", "D"}, {"F"}, {}},
    };
    std::map<std::string, const engine::Template*> templates;
    auto item = [&](const char* name) {
        auto& t = templates[name];
        // One template per name, so "A" listed twice, or in both pool and fallback, is the same
        // template and not two that share a name.
        if (!t) t = PoolItem(name);
        return t;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (auto* pool : {treasurePool, shopPool, fallback}) pool->items.clear();
        auto fillPools = [&] {
            for (const char* name : c.pool) {
                treasurePool->AddItem(item(name));
                shopPool->AddItem(item(name));
            }
        };
        fillPools();
        for (const char* name : c.fallback) fallback->AddItem(item(name));
        treasure->CreateWindow();
        const std::vector<std::string> inTreasure = NamesOf(treasureWindow->shown);
        // Cleared before refilling, or items the treasure room left behind would be in the pool
        // twice.
        for (auto* pool : {treasurePool, shopPool}) pool->items.clear();
        fillPools();  // as full again as the treasure room found them
        shop->CreateShopWindow();
        // Names are read before the close, which destroys the offers not bought.
        const std::vector<std::string> inShop = NamesOf(ShopOffers());
        for (const auto& names : {inTreasure, inShop}) {
            EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end()) << "an item twice";
            if (!c.expected.empty()) {
                EXPECT_EQ(names, c.expected);
            }
            EXPECT_LE(names.size(), 3u);
        }
        treasure->CloseWindow();
        shop->CloseWindow();
    }

    // A restock of a shop whose pools hold nothing the visit has not offered leaves the slot empty.
    for (auto* pool : {treasurePool, shopPool, fallback}) pool->items.clear();
    // A, B and C fill the three places and empty the pool. The fallback has only B, already
    // offered in this visit, so the purchase succeeds but nothing takes the slot.
    for (const char* name : {"A", "B", "C"}) shopPool->AddItem(item(name));
    fallback->AddItem(item("B"));
    shop->itemsRestock = true;
    shop->CreateShopWindow();
    gold->gold = 100;
    ASSERT_TRUE(shop->Request_Buy(shop->items[0].item.Get()));
    EXPECT_TRUE(shopWindow->restocked.empty());
    EXPECT_EQ(shop->items.size(), 3u);
}

}  // namespace
}  // namespace run_tests
