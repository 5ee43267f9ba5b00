// The shop's tiles: a price reads "N <sprite=0>" (the coin), in the regular colour, or in the sale colour
// with the sale label shown.
#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "game/presentation/shop/ShopItemSelectUI.h"
#include "game/presentation/shop/ShopUIController.h"
#include "game/run/player/PlayerGoldController.h"
#include "game/run/player/PlayerHPController.h"
#include "game/run/shop/ShopRoomController.h"
#include "tests/game/presentation/WindowFixture.h"

namespace presentation_tests {
namespace {

// Checks first a single shop tile and then the whole shop window, from its opening to purchases,
// refusals and restocking. In the window tests the fixture gives the player exactly 20 gold and
// notes each buy and each refusal in `log`. Open() must run before a test touches the tiles,
// because it fills the room's offers and has the window build a tile for each. Clicks then go
// through the scripted driver, and the tests read the outcome from the log, the gold, the
// inventory and the tiles left.
TEST(ShopTile, APriceReadsWithTheCoinInTheRegularOrTheSaleColourWithItsLabel) {
    WindowFixture f{"windows/ShopTile"};
    auto* tile = f.Find("Canvas/Window")->GetComponent<game::ShopItemSelectUI>();
    tile->SetUp(*f.NewItem("Bomb"));
    EXPECT_EQ(tile->itemName->text(), "Bomb");
    EXPECT_EQ(tile->ItemSavedName, "Bomb");

    tile->SetPriceText(15, true);
    EXPECT_EQ(tile->priceText->text(), "15 <sprite=0>");
    EXPECT_EQ(tile->priceText->color, tile->SalePriceColor);
    EXPECT_TRUE(tile->saleText->gameObject().activeSelf());

    // The same tile goes from sale to regular, so this call must undo the sale colour and hide the
    // label again.
    tile->SetPriceText(15, false);
    EXPECT_EQ(tile->priceText->text(), "15 <sprite=0>");
    EXPECT_EQ(tile->priceText->color, tile->RegularPriceColor);
    EXPECT_FALSE(tile->saleText->gameObject().activeSelf());
    // Without this check, the two colour comparisons above would also pass if both fields held one
    // colour.
    EXPECT_NE(tile->RegularPriceColor, tile->SalePriceColor);
}

class ShopWindow : public testing::Test {
protected:
    ShopWindow() {
        window = f.Find("Canvas/Window")->GetComponent<game::ShopUIController>();
        shop = f.world.FindObjectOfType<game::ShopRoomController>();
        window->OnBuy.Add([this] { log.push_back("buy"); });
        window->OnCantBuy.Add([this] { log.push_back("cant"); });
        // Zeroing first makes the total exactly 20 whatever gold the player starts with; the sums
        // in the tests depend on it.
        gold().gold = 0;
        gold().AddGold(20);
    }
    game::PlayerGoldController& gold() const { return *game::Player::instance->goldController; }
    // Opens the shop with offers of Bomb at 10 and Spade at 7 on sale, the hearts too.
    void Open() {
        bomb = f.NewItem("Bomb");
        spade = f.NewItem("Spade");
        // The order sets the slots: the bomb is tile 0 and the spade tile 1.
        shop->items = {{10, bomb, false}, {7, spade, true}};
        window->CreateWindow(shop->items, *shop, true);
        f.driver.Step();
    }
    // A click where the tile is now (the row lays its tiles out again when one goes).
    void Click(game::ShopItemSelectUI* tile) {
        f.driver.Step();
        f.Click(WindowFixture::Centre(tile->gameObject()));
    }
    // The path is relative to the info block, so "Name" reads Canvas/Window/Panel/Info/Name. The
    // object must exist and carry a Text, as the result is dereferenced.
    std::string Text(const char* path) const {
        return f.Find(std::string("Canvas/Window/Panel/Info/") + path)->GetComponent<engine::Text>()->text();
    }
    bool CantBuyShown() const { return f.Find("Canvas/Window/Panel/Info/CantBuy")->activeSelf(); }

    // Declared first so that the world exists before the constructor body searches it for the
    // window and the shop room.
    WindowFixture f{"windows/ShopWindow", R"({"name": "Shop", "components": [{"type": "ShopRoomController",
        "redHp": "player/Heart_Red", "blueHp": "player/Heart_Blue", "redHpPrice": 3, "blueHpPrice": 5}]})"};
    game::ShopUIController* window = nullptr;
    game::ShopRoomController* shop = nullptr;
    game::Item *bomb = nullptr, *spade = nullptr;
    std::vector<std::string> log;
};

TEST_F(ShopWindow, OpensWithPricedOffersAndTheHearts) {
    EXPECT_FALSE(f.Find("Canvas/Window")->activeSelf());
    Open();
    ASSERT_EQ(window->itemSelectUIs.size(), 2u);
    EXPECT_EQ(window->itemSelectUIs[0]->priceText->text(), "10 <sprite=0>");
    EXPECT_EQ(window->itemSelectUIs[1]->priceText->text(), "7 <sprite=0>");
    EXPECT_TRUE(window->itemSelectUIs[1]->saleText->gameObject().activeSelf());
    ASSERT_TRUE(window->redHeartUi && window->blueHeartUi);
    EXPECT_EQ(window->redHeartUi->priceText->text(), "3 <sprite=0>");
    // The check is on the parent of the name text, because the hearts hide the name's holder and
    // not just its text.
    EXPECT_FALSE(window->redHeartUi->itemName->gameObject().parent()->activeSelf()) << "hearts show no name";
}

TEST_F(ShopWindow, ATwoClickBuyTakesTheGoldAndTheTileARefusedOneKeepsTheTileAndSaysWhy) {
    Open();
    // Taken before the purchase, which removes this tile from the list; the pointer is not used
    // after the second click.
    game::ShopItemSelectUI* bombTile = window->itemSelectUIs[0].Get();
    Click(bombTile);
    EXPECT_EQ(Text("Name"), "Bomb");
    EXPECT_FALSE(CantBuyShown());
    EXPECT_TRUE(log.empty()) << "the first click only describes";
    Click(bombTile);
    EXPECT_EQ(log, (std::vector<std::string>{"buy"}));
    // 20 gold less the bomb's price of 10.
    EXPECT_EQ(gold().gold, 10);
    EXPECT_EQ(window->itemSelectUIs.size(), 1u);
    EXPECT_EQ(f.Inventory().CurentActiveItems(), 2) << "a copy of the bomb joined the pickaxe";

    gold().RemoveGold(5);  // 5 gold left; the spade costs 7
    log.clear();
    // With the bomb's tile gone, the spade's has moved from index 1 to index 0.
    game::ShopItemSelectUI* spadeTile = window->itemSelectUIs[0].Get();
    Click(spadeTile);
    EXPECT_TRUE(CantBuyShown()) << "the block says why before the second click";
    Click(spadeTile);
    EXPECT_EQ(log, (std::vector<std::string>{"cant"}));
    EXPECT_EQ(gold().gold, 5);
    ASSERT_EQ(window->itemSelectUIs.size(), 1u);
    // Comparing pointers shows that the refused tile itself stayed and was not rebuilt.
    EXPECT_EQ(window->itemSelectUIs[0].Get(), spadeTile);
    EXPECT_TRUE(CantBuyShown());
}

TEST_F(ShopWindow, AHeartIsBoughtOnlyWhenItFitsAndThenOnlyItsTileGoes) {
    Open();
    game::ShopItemSelectUI* red = window->redHeartUi.Get();
    game::ShopItemSelectUI* blue = window->blueHeartUi.Get();
    Click(red);
    // The red heart costs 3 and the player has 20 gold, so this refusal cannot come from the
    // price.
    Click(red);
    EXPECT_EQ(log, (std::vector<std::string>{"cant"})) << "every red container is full";
    Click(blue);
    Click(blue);
    EXPECT_EQ(log, (std::vector<std::string>{"cant", "buy"}));
    // Only the blue heart's price of 5 was taken; the refused red heart cost nothing.
    EXPECT_EQ(gold().gold, 15);
    EXPECT_FALSE(window->blueHeartUi);
    EXPECT_EQ(window->redHeartUi.Get(), red);
}

TEST_F(ShopWindow, ARestockedOfferTakesTheSlotOfTheOneBought) {
    Open();
    // Starts at 0 so that the -1 below proves that a failed lookup writes to it.
    int slot = 0;
    EXPECT_FALSE(window->TryGetItemPosition(*f.NewItem("Drill"), slot));
    EXPECT_EQ(slot, -1);
    ASSERT_TRUE(window->TryGetItemPosition(*spade, slot));
    EXPECT_EQ(slot, 1);
    // The last argument is the slot, here 0, where the bomb's offer stood.
    window->AddNewItem({12, f.NewItem("Drill"), false}, 0);
    ASSERT_TRUE(window->TryGetItemPosition(*f.NewItem("Drill"), slot));
    EXPECT_EQ(slot, 0);
}

}  // namespace
}  // namespace presentation_tests
