// Shop prices.
#include "game/run/shop/ShopPricesController_SO.h"

#include "engine/core/TypeRegistry.h"
#include "game/run/items/Item.h"
#include "game/run/items/ItemHolder_SO.h"

namespace game {

// Reads the price tables and answers price questions from them. The base price and the two
// increases are looked up separately, and combining them is left to the caller.
void ShopPricesController_SO::ItemPrice::Read(engine::FieldReader& r) {
    r.Required("price", price);
    r.Required("item", item);
}

void ShopPricesController_SO::PriceIncrease::Read(engine::FieldReader& r) {
    r.Required("shopCount", shopCount);
    r.Required("priceIncrease", priceIncrease);
}

void ShopPricesController_SO::Read(engine::FieldReader& r) {
    r.Required("default_price", default_price);
    r.Field("extrodinary_prices", extrodinary_prices);
    r.Field("priceIncreases", priceIncreases);
    r.Field("restockIncrease", restockIncrease);
}

// The first entry with a matching Name wins, so a duplicate further down has no effect. Entries
// whose template yields no item are skipped.
int ShopPricesController_SO::GetPrice(const Item& item) const {
    for (const ItemPrice& entry : extrodinary_prices)
        if (const Item* priced = ItemHolder_SO::ItemOf(entry.item.Get()); priced && priced->Name == item.Name)
            return entry.price;
    return default_price;
}

int ShopPricesController_SO::Lookup(const std::vector<PriceIncrease>& table, int count) {
    for (const PriceIncrease& entry : table)
        if (entry.shopCount == count) return entry.priceIncrease;
    // With entries 1 to 2 and 2 to 5, a count of 2 gives 5 and a count of 7 also gives 5, from the
    // last entry. The last entry must thus be the one meant for later counts; an empty table adds
    // nothing.
    return table.empty() ? 0 : table.back().priceIncrease;
}

ENGINE_ASSET(ShopPricesController_SO);

}  // namespace game
