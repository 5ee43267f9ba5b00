// The shop's tiles: a price reads "N <sprite=0>" (the coin), in the regular colour, or in the sale colour
// with the sale label shown.
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "game/presentation/shop/ShopItemSelectUI.h"
#include "tests/game/presentation/WindowFixture.h"

namespace presentation_tests {
namespace {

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

    tile->SetPriceText(15, false);
    EXPECT_EQ(tile->priceText->text(), "15 <sprite=0>");
    EXPECT_EQ(tile->priceText->color, tile->RegularPriceColor);
    EXPECT_FALSE(tile->saleText->gameObject().activeSelf());
    EXPECT_NE(tile->RegularPriceColor, tile->SalePriceColor);
}

}  // namespace
}  // namespace presentation_tests
