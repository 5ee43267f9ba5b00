// The shop effects.
#include "game/run/effects/ShopEffects.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "game/run/effects/EffectSupport.h"
#include "game/run/shop/ShopRoomController.h"

namespace game {

// Adjusts the run's shop when an item is gained and reverses the change when it is lost. The
// numeric bonuses are added and subtracted by equal amounts, so they stack, whereas the restock is
// a plain flag and needs a count of its holders. The shop is looked up anew on each change and
// left alone when RunShop gives null.
void Restock_Effect::OnEffectAdd(Args&) {
    ++on_;
    if (ShopRoomController* shop = RunShop()) shop->itemsRestock = true;
}

void Restock_Effect::OnEffectRemove(Args&) {
    // A removal with nothing held is ignored. With on_ at 2 the first removal leaves 1 and
    // returns; the second reaches 0 and clears the flag.
    if (on_ <= 0 || --on_ > 0) return;
    if (ShopRoomController* shop = RunShop()) shop->itemsRestock = false;
}

void StoreSale_Effect::Read(engine::FieldReader& r) {
    r.Field("saleChanceAdd", saleChanceAdd);
    r.Field("maxNumOfSales", maxNumOfSales);
}

// Gain and loss share this code so that they cannot drift apart: with maxNumOfSales at 2, +1 adds
// 2 to maxSaleItems and -1 takes 2 away.
void StoreSale_Effect::Change(int sign) const {
    ShopRoomController* shop = RunShop();
    if (!shop) return;
    shop->maxSaleItems += sign * maxNumOfSales;
    shop->saleChance += static_cast<float>(sign) * saleChanceAdd;
}

void TheresOptions_Effect::Read(engine::FieldReader& r) {
    r.Field("numOfItemsAdd", numOfItemsAdd);
}

void TheresOptions_Effect::OnEffectAdd(Args&) {
    if (ShopRoomController* shop = RunShop()) shop->shopItemsCount += numOfItemsAdd;
}

void TheresOptions_Effect::OnEffectRemove(Args&) {
    if (ShopRoomController* shop = RunShop()) shop->shopItemsCount -= numOfItemsAdd;
}

ENGINE_COMPONENT(Restock_Effect);
ENGINE_COMPONENT(StoreSale_Effect);
ENGINE_COMPONENT(TheresOptions_Effect);

}  // namespace game
