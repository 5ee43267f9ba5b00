// One shop offer: the item on sale (a fresh copy of its template), its price and whether it is a sale.
#pragma once

namespace game {

class Item;

struct ShopPriceData {
    int price = 0;
    Item* item = nullptr;
    bool isSale = false;
};

}  // namespace game
