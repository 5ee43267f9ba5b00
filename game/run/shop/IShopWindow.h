// The shop window as the shop sees it: ShopUIController (the HUD's shop window) implements it. The shop
// opens it with its offers, refills a slot after a purchase when restocking, and closes it when the player
// leaves (the window's skip button raises the skip request). The window calls back into the shop for
// prices and purchases.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Object.h"
#include "game/run/shop/ShopPriceData.h"

namespace game {

class Item;
class ShopRoomController;

class IShopWindow {
public:
    virtual ~IShopWindow() = default;

    // Shows the offers (and the hearts for sale when `spawnHp`), the shop being `shop`.
    virtual void CreateWindow(const std::vector<ShopPriceData>& items, ShopRoomController& shop,
                              bool spawnHp) = 0;
    virtual void CloseWIndow() = 0;
    // Puts a restocked offer into the window at a slot.
    virtual void AddNewItem(const ShopPriceData& entry, int position) = 0;
    // The slot of the first tile whose item has the item's Name; false (and -1) when none has.
    virtual bool TryGetItemPosition(const Item& item, int& index) const = 0;
    // The leave (skip) button; never called once `owner` is destroyed.
    virtual void AddSkipRequestedListener(const engine::Object& owner, std::function<void()> listener) = 0;
};

}  // namespace game
