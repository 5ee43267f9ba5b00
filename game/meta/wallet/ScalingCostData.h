// ScalingCostData: a price that grows with each purchase, embedded in what sells something (the item
// boxes): a list of (Cost, Count) where Count is the number of earlier purchases at which Cost applies, and
// maxCost for every other number.
//
//   "price": {"type": "money", "costList": [{"Cost": 10, "Count": 0}, {"Cost": 20, "Count": 1}], "maxCost":
//   50}
#pragma once

#include <vector>

#include "engine/core/Fields.h"
#include "game/meta/wallet/MainCurencyController.h"

namespace game {

struct ScalingCostData {
    struct CostData {
        int Cost = 0;
        int Count = 0;
        void Read(engine::FieldReader& r) {
            r.Required("Cost", Cost);
            r.Required("Count", Count);
        }
    };

    MainCurencyController::CurencyType type = MainCurencyController::CurencyType::money;
    std::vector<CostData> costList;
    int maxCost = 0;

    void Read(engine::FieldReader& r) {
        r.Field("type", type);
        r.Field("costList", costList);
        r.Required("maxCost", maxCost);
    }

    // The Cost of the first entry whose Count is timesBought; maxCost when none is.
    int GetCost(int timesBought) const {
        for (const CostData& entry : costList)
            if (entry.Count == timesBought) return entry.Cost;
        return maxCost;
    }
    int GetCost(int timesBought, MainCurencyController::CurencyType& currency) const {
        currency = type;
        return GetCost(timesBought);
    }
};

}  // namespace game
