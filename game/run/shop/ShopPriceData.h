// One shop offer: the item on sale (a fresh copy of its template), its price and whether it is a sale. The
// offers the player did not take are destroyed when the shop closes: the item is a weak reference, so a
// closed shop's offers read null instead of pointing at destroyed items.
#pragma once

#include "engine/core/Ref.h"

namespace game {

class Item;

struct ShopPriceData {
    int price = 0;
    engine::Ref<Item> item;
    bool isSale = false;
};

}  // namespace game
