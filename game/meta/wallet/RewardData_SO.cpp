// A fixed reward.
#include "game/meta/wallet/RewardData_SO.h"

#include "engine/core/TypeRegistry.h"

namespace game {

// Loads one reward from its asset, reports a negative count when the content is checked, and pays
// the count into the wallet in the asset's currency.
void RewardData_SO::Read(engine::FieldReader& r) {
    r.Field("RewardSprite", RewardSprite);
    r.Required("RewardCount", RewardCount);
    r.Required("CurencyType", type);  // "type" names the asset's class
}

void RewardData_SO::Validate(engine::ContentProblems& problems) const {
    // Zero passes; only a count below it is reported.
    if (RewardCount < 0) Problem(problems, "RewardCount", "a reward cannot take from the wallet");
}

void RewardData_SO::GiveReward() const {
    if (MainCurencyController* wallet = MainCurencyController::Instance)
        wallet->AddCurency(RewardCount, type);
}

ENGINE_ASSET(RewardData_SO);

}  // namespace game
