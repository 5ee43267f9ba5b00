// The shop tile's price.
#include "game/presentation/shop/ShopItemSelectUI.h"

#include <string>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace game {

// Adds a price to the item tile, with a colour and label for a sale. The two-argument SetPriceText
// builds on the plain one, which leaves the sale label as it is.
void ShopItemSelectUI::Read(engine::FieldReader& r) {
    ReadTile(r);
    r.Field("priceText", priceText);
    r.Field("RegularPriceColor", RegularPriceColor);
    r.Field("SalePriceColor", SalePriceColor);
    r.Field("saleText", saleText);
}

void ShopItemSelectUI::SetPriceText(int price) {
    if (!priceText) return;
    priceText->SetText(std::to_string(price) + " <sprite=0>");
    priceText->color = RegularPriceColor;
}

void ShopItemSelectUI::SetPriceText(int price, bool isSale) {
    if (!isSale) {
        SetPriceText(price);
        if (saleText) saleText->gameObject().SetActive(false);
        return;
    }
    // Has to come before the sale colour is set, since it puts the regular colour back.
    SetPriceText(price);
    if (priceText) priceText->color = SalePriceColor;
    if (saleText) saleText->gameObject().SetActive(true);
}

ENGINE_COMPONENT(ShopItemSelectUI);

}  // namespace game
