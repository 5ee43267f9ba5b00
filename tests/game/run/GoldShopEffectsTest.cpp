// The gold, shop and reward effects through the real gold, room reward and shop: the pocket safe's cap raised
// and lowered (gold cut down, the counter told), the piggy bank's gold before a hit, the wooden nickel's
// coins for secret rooms only, the one-off gold, dead eye's bonus at its combo, and the shop's offers, sales
// and restocks while the shop items are held and after they are lost.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/run/shop/ShopPricesController_SO.h"
#include "tests/game/run/EffectsFixture.h"

namespace run_tests {
namespace {

TEST(GoldEffectsTest, ThePocketSafeRaisesTheCapAndLoweringItCutsTheGold) {
    EffectsFixture f;
    int told = 0;
    f.gold->GoldChanged.Add([&](game::PlayerGoldController&) { ++told; });
    // Switched on twice (as the car battery does): the cap holds until the last switch-off.
    game::Item* safe = f.Gain("PocketSafe", R"({"type": "PocketSafe_Effect"})");
    game::ItemEffect::Args args = safe->CreateEventArgs(f.Args());
    safe->onAddItemEffect[0]->OnEffectAdd(args);
    EXPECT_EQ(f.gold->maxGold, 199);
    f.gold->AddGold(150);
    EXPECT_EQ(f.gold->gold, 150);
    safe->onAddItemEffect[0]->OnEffectRemove(args);
    EXPECT_EQ(f.gold->maxGold, 199);
    told = 0;
    f.Lose(safe);
    EXPECT_EQ(f.gold->maxGold, 99);
    EXPECT_EQ(f.gold->gold, 99);
    EXPECT_EQ(told, 1);
}

TEST(GoldEffectsTest, GoldComesWithItsEvent) {
    const struct {
        const char* name;
        const char* effect;
        const char* action;
        int gold;  // gained, the room reward aside
    } cases[] = {
        {"PiggyBank", R"({"type": "PiggyBank_effect", "minGold": 2, "maxGold": 2})", "hit", 2},
        {"PiggyBank", R"({"type": "PiggyBank_effect", "minGold": 2, "maxGold": 2})", "cancelled hit", 0},
        {"WoodenNickel", R"({"type": "WoodenNickel_Effect", "coinDropChance": 2, "coinAnim": "test/Icon"})", "dig", 1},
        {"WoodenNickel", R"({"type": "WoodenNickel_Effect", "coinDropChance": 2})", "level", 0},
        {"Purse", R"({"type": "AddGoldOnItemAdd", "AddGoldOnStart": 15})", "gain", 15},
        {"Quarter", R"({"type": "AQuarter_Effect"})", "gain", 25},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " on " + c.action);
        EffectsFixture f;
        const std::string action = c.action;
        auto map = f.Map({"..a..", "..s..", "....."});
        f.StartLevel(map);
        const int before = f.gold->gold;
        if (action == "cancelled hit")  // a shield gained before the bank
            f.hearts->beforeTakeDamage.Add([](game::PlayerHPController::HpEventArgs& hit) { hit.change = -100; });
        f.Gain(c.name, c.effect);
        int reward = 0;
        f.reward->OnReward.Add([&](game::PlayerRoomRewardController::RewardEventArgs& r) { reward += r.ammountChanged; });
        if (action == "hit" || action == "cancelled hit") {
            f.Hit();
        } else if (action == "dig") {
            f.Dig({2, 2});
        } else if (action == "level") {
            f.StartLevel(map);
        }
        EXPECT_EQ(f.gold->gold - before - reward, c.gold);
    }
}

TEST(GoldEffectsTest, DeadEyePaysMoreAtItsCombo) {
    EffectsFixture f;
    f.Gain("DeadEye", R"({"type": "DeadEye_Effect", "comboReq": 2})");
    f.StartLevel(f.Map({"aba", "OsO", "aaa"}));
    std::vector<int> paid;
    f.reward->OnReward.Add([&](game::PlayerRoomRewardController::RewardEventArgs& r) { paid.push_back(r.ammountChanged); });
    for (Vec2Int cell : {Vec2Int{0, 2}, Vec2Int{1, 2}, Vec2Int{2, 2}}) f.Dig(cell);
    // Combos 1, 2 and 3 pay 1, 2 and 3; the find at combo 2 pays 3 more.
    EXPECT_EQ(paid, (std::vector<int>{1, 5, 3}));
}

class ShopEffectsTest : public ::testing::Test, public EffectsFixture {
protected:
    void SetUp() override {
        prices.default_price = 10;
        shop->shopPrices.Set(&prices);
        for (const char* name : {"A", "B", "C", "D", "E", "F", "G", "H", "I"})
            shopPool->AddItem(PoolItem(name, R"(["shop"])"));
        gold->gold = 99;
    }
    int Sales() const {
        int n = 0;
        for (const auto& offer : shop->items) n += offer.isSale ? 1 : 0;
        return n;
    }
    game::ShopPricesController_SO prices;
};

TEST_F(ShopEffectsTest, ShopItemsChangeTheOffersWhileHeld) {
    game::Item* options = Gain("Options", R"({"type": "TheresOptions_Effect", "numOfItemsAdd": 1})");
    game::Item* sale = Gain("Sale", R"({"type": "StoreSale_Effect", "saleChanceAdd": 2, "maxNumOfSales": 2})");
    game::Item* restock = Gain("Restock", R"({"type": "Restock_Effect"})");
    shop->CreateShopWindow();
    EXPECT_EQ(shop->items.size(), 4u);
    EXPECT_EQ(Sales(), 2);
    ASSERT_TRUE(shop->Request_Buy(shop->items[3].item.Get()));
    EXPECT_EQ(shopWindow->restocked.size(), 1u);
    shop->CloseWindow();

    for (game::Item* item : {options, sale, restock}) Lose(item);
    EXPECT_EQ(shop->shopItemsCount, 3);
    EXPECT_EQ(shop->maxSaleItems, 0);
    EXPECT_FLOAT_EQ(shop->saleChance, 0);
    EXPECT_FALSE(shop->itemsRestock);
    shop->CreateShopWindow();
    EXPECT_EQ(shop->items.size(), 3u);
    EXPECT_EQ(Sales(), 0);
    ASSERT_TRUE(shop->Request_Buy(shop->items[0].item.Get()));
    EXPECT_EQ(shopWindow->restocked.size(), 1u) << "no restock";
}

}  // namespace
}  // namespace run_tests
