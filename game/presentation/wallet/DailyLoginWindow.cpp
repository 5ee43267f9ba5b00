// The daily login window.
#include "game/presentation/wallet/DailyLoginWindow.h"

#include <string>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "game/meta/statistics/MobileStatisticsController.h"
#include "game/meta/wallet/RewardData_SO.h"
#include "game/presentation/ui/AchievementGates.h"
#include "game/presentation/wallet/CurrencyTransferUIController.h"

namespace game {

// Decides in Awake whether the daily reward is due, then either destroys its own object or fills
// in the window and pays. The static flag is shared by every instance, so only the first one to
// wake in a run gets as far as the tests. SetUp only changes what is shown; the payment is made in
// GiveDailyReward.
void DailyLoginWindow::Read(engine::FieldReader& r) {
    r.Field("WatchAdButton", WatchAdButton);
    r.Field("moneyReward", moneyReward);
    r.Field("revivesReward", revivesReward);
    r.Field("rewivesRewardObj", rewivesRewardObj);
    r.Field("moneyAmmount", moneyAmmount);
    r.Field("revivesAmmount", revivesAmmount);
    r.Field("moneyTransfer", moneyTransfer);
    r.Field("revivesTransfer", revivesTransfer);
    r.Field("DEBUG_INVOKE_ALWAYS", DEBUG_INVOKE_ALWAYS);
}

void DailyLoginWindow::Awake() {
    if (triedOpenWindow) {
        world().Destroy(&gameObject());
        return;
    }
    // Set before the tests, so a try that fails them also uses up the run's one chance.
    triedOpenWindow = true;
    // Without this component the window does not open. The gate must stay ahead of the login-day
    // test below: that test counts the day, and a player still behind the gate would lose it.
    achievementsNeeded = GetComponent<AchievementsNeeded>();
    // The login day is counted (and stored) by the test itself, before anything is paid.
    const bool open = achievementsNeeded && achievementsNeeded->IsUnlocked() &&
                      (DEBUG_INVOKE_ALWAYS || MobileStatisticsController::CanInvokeDailyLogin());
    if (!open) {
        world().Destroy(&gameObject());
        return;
    }
    SetUp();
    GiveDailyReward();
}

void DailyLoginWindow::SetUp() {
    if (WatchAdButton) WatchAdButton->SetActive(false);
    // Uses the same multiplier as the payment: a RewardCount of 50 shows "x150".
    if (moneyAmmount && moneyReward)
        moneyAmmount->SetText("x" + std::to_string(kMultiplier * moneyReward->RewardCount));
    if (rewivesRewardObj) rewivesRewardObj->SetActive(true);
    if (revivesAmmount && revivesReward)
        revivesAmmount->SetText("x" + std::to_string(kMultiplier * revivesReward->RewardCount));
}

// Makes no test of its own, so each call pays again.
void DailyLoginWindow::GiveDailyReward() {
    // The wallet stores itself at each change.
    if (moneyReward)
        for (int i = 0; i < kMultiplier; ++i) moneyReward->GiveReward();
    // One icon flight for the currency, however many times the reward was given.
    if (moneyTransfer) moneyTransfer->StartTransfer();
    if (revivesReward)
        for (int i = 0; i < kMultiplier; ++i) revivesReward->GiveReward();
    if (revivesTransfer) revivesTransfer->StartTransfer();
}

ENGINE_COMPONENT(DailyLoginWindow);

}  // namespace game
