// The shop's prices: a base price (with particular prices for some items, by Name), an increase by the number
// of shops already closed in the run, and one by how often a window slot has been restocked. An increase
// table lists its first counts; its last entry applies to every later count.
#pragma once

#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Template.h"

namespace game {

class Item;

class ShopPricesController_SO : public engine::DataAsset {
public:
    struct ItemPrice {
        int price = 0;
        engine::TemplateRef item;

        void Read(engine::FieldReader& r);
    };
    struct PriceIncrease {
        int shopCount = 0;
        int priceIncrease = 0;

        void Read(engine::FieldReader& r);
    };

    int default_price = 10;
    std::vector<ItemPrice> extrodinary_prices;
    std::vector<PriceIncrease> priceIncreases;
    std::vector<PriceIncrease> restockIncrease;

    void Read(engine::FieldReader& r) override;

    // The base price of an item.
    int GetPrice(const Item& item) const;
    int GetPriceIncrease(int shopIndex) const { return Lookup(priceIncreases, shopIndex); }
    int GetPriceIncrease_Resotck(int restockIndex) const { return Lookup(restockIncrease, restockIndex); }

private:
    static int Lookup(const std::vector<PriceIncrease>& table, int count);
};

}  // namespace game
