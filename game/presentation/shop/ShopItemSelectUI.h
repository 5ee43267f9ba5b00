// A shop tile: an item tile with its price ("15 <sprite=0>", the coin glyph), in the sale colour with the
// sale label when the offer is on sale.
#pragma once

#include "engine/core/Math.h"
#include "game/presentation/shop/ItemSelectUI.h"

namespace game {

class ShopItemSelectUI : public ItemSelectUI {
public:
    engine::Ref<engine::Text> priceText;
    engine::Color RegularPriceColor{1, 1, 1, 1};
    engine::Color SalePriceColor{1, 0.85f, 0.2f, 1};
    engine::Ref<engine::Text> saleText;  // shown on sale

    void Read(engine::FieldReader& r) override;

    void SetPriceText(int price);
    void SetPriceText(int price, bool isSale);
};

}  // namespace game
