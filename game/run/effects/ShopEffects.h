// Effects on the run's shop (the shop of the run's progression), each taken back when the item is lost:
//   Restock_Effect       a bought offer is replaced at once by a new one from the shop pool
//   StoreSale_Effect     more offers may be on sale, and each more likely
//   TheresOptions_Effect more offers
#pragma once

#include "game/run/items/ItemEffect.h"

namespace game {

class Restock_Effect : public ItemEffect {
public:
    void OnEffectAdd(Args& args) override;
    void OnEffectRemove(Args& args) override;

private:
    int on_ = 0;  // switch-ons held: the restock stops with the last switch-off
};

class StoreSale_Effect : public ItemEffect {
public:
    float saleChanceAdd = 0;
    int maxNumOfSales = 0;

    void Read(engine::FieldReader& r) override;
    void OnEffectAdd(Args&) override { Change(+1); }
    void OnEffectRemove(Args&) override { Change(-1); }

private:
    void Change(int sign) const;
};

class TheresOptions_Effect : public ItemEffect {
public:
    int numOfItemsAdd = 0;

    void Read(engine::FieldReader& r) override;
    void OnEffectAdd(Args& args) override;
    void OnEffectRemove(Args& args) override;
};

}  // namespace game
