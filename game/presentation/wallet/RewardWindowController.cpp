// The end-of-run reward window.
#include "game/presentation/wallet/RewardWindowController.h"

#include <algorithm>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "game/foundation/localization/MainLocalizationController.h"
#include "game/foundation/runsave/CheatRunMark.h"
#include "game/meta/achievements/Achievment.h"
#include "game/meta/statistics/MobileStatisticsController.h"
#include "game/meta/timedruns/TimedRunController.h"
#include "game/meta/wallet/MainCurencyController.h"
#include "game/meta/wallet/RewardsController_SO.h"
#include "game/presentation/ads/AdOfferButton.h"
#include "game/presentation/wallet/CurrencyTransferUIController.h"
#include "game/presentation/wallet/RewardObject_UI.h"
#include "game/run/endofrun/StatisticsController.h"

namespace game {

namespace {

using CurencyType = MainCurencyController::CurencyType;

// Pays and shows what a finished run earned. Start first lists the run's achievements, then pays
// the reward table, and both add their money to RewardAmmount, which sizes the bonus and the ad
// offer. The wallet is paid at once; CountAnim only replays the amounts on the counter afterwards,
// so leaving the window early costs the player nothing already paid. An ad reward can arrive
// during or after the count, and countEnded_ decides who shows it. IsMoney accepts null, which
// lets callers test a reference before using it.
bool IsMoney(const RewardData_SO* reward) {
    return reward && reward->type == CurencyType::money;
}

// The achievements of the run, in unlock order.
std::vector<const Achievment*> RunAchievements(const StatisticsController* statistics) {
    // Entries that are not an Achievment are left out by the cast, and without statistics the list
    // is empty.
    std::vector<const Achievment*> list;
    if (statistics)
        for (const IRunAchievement* a : statistics->achievementsUnlocked)
            if (const auto* achievement = dynamic_cast<const Achievment*>(a)) list.push_back(achievement);
    return list;
}

}  // namespace

void RewardWindowController::Read(engine::FieldReader& r) {
    r.Field("rewardsController", rewardsController);
    r.Field("prefab", prefab);
    r.Field("ItemBoxRewardObj", ItemBoxRewardObj);
    r.Field("NewModesUnlockedObj", NewModesUnlockedObj);
    r.Field("singleBoxReward", singleBoxReward);
    r.Field("moneyRewardCounter", moneyRewardCounter);
    r.Field("moneyIncreaseCounter", moneyIncreaseCounter);
    r.Field("holder", holder);
    r.Field("countStepDelay", countStepDelay);
    r.Field("WatchAdButton", WatchAdButton);
    r.Field("moneyTransfer", moneyTransfer);
}

void RewardWindowController::Awake() {
    // Only the button without an offer is handled here; one with an offer waits for Start, which
    // knows by then how much money there is.
    if (WatchAdButton && !AdOffer()) WatchAdButton->SetActive(false);
}

AdOfferButton* RewardWindowController::AdOffer() const {
    return WatchAdButton ? WatchAdButton->GetComponent<AdOfferButton>() : nullptr;
}

void RewardWindowController::Start() {
    statistics = StatisticsController::Instance;
    // The order matters: the achievements' money must be in RewardAmmount before
    // PayEndOfRunRewards pays the bonus from it, and the ad offer below needs the final sum.
    ListAchievements();
    if (moneyIncreaseCounter) moneyIncreaseCounter->gameObject().SetActive(false);
    if (moneyRewardCounter) moneyRewardCounter->SetText("0");
    PayEndOfRunRewards();
    if (AdOfferButton* offer = AdOffer()) {
        // Offered where an ad can be shown and when there is money to pay once more.
        const bool offered = RewardAmmount > 0 && AdOfferButton::CanOffer();
        if (offered) offer->OnAdRewarded.Add(*this, [this] { OnAdBonus(); });
        WatchAdButton->SetActive(offered);
    }
    StartCoroutine(CountAnim());
}

void RewardWindowController::OnAdBonus() {
    // The handler is bound only when RewardAmmount is above zero, so adBonus is positive after the
    // first reward and a repeated event pays nothing.
    if (adBonus > 0) return;
    adBonus = 2 * RewardAmmount;  // all the money the window paid: the counted money and its bonus
    if (MainCurencyController* wallet = MainCurencyController::Instance)
        wallet->AddCurency(adBonus, CurencyType::money);
    // While the count still runs nothing is shown here; CountAnim sees adBonus at its end and
    // shows it then.
    if (countEnded_) ShowAdBonus();
}

void RewardWindowController::ShowAdBonus() {
    // With 70 counted, the counter stood at 140 after the bonus; adBonus is another 140, so it
    // ends at 280.
    CountStep(2 * RewardAmmount + adBonus, MainLocalizationController::GetString("Reward_AdBonus"));
}

void RewardWindowController::ListAchievements() {
    engine::GameObject* parent = holder ? holder.Get() : &gameObject();
    for (const Achievment* achievement : RunAchievements(statistics)) {
        // Set by any reference that is not null, money or not; an achievement without one gets no
        // row and does not stop the free box.
        bool rewarded = false;
        for (const auto& reward : achievement->Rewards) {
            if (!reward) continue;
            rewarded = true;
            // This money was paid when the achievement unlocked, so it is only added to the sum
            // here, not given again.
            if (IsMoney(reward.Get())) RewardAmmount += reward->RewardCount;
        }
        if (!rewarded) continue;
        hasRewards = true;
        if (prefab)
            if (auto* row = world().Instantiate<RewardObject_UI>(*prefab, parent)) row->SetUp(*achievement);
    }
    // A second pass, so the announcements are created after all achievement rows; achievements
    // without rewards are announced too.
    for (const Achievment* achievement : RunAchievements(statistics))
        if (!achievement->challengesToUnlock.empty() && NewModesUnlockedObj)
            world().Instantiate(*NewModesUnlockedObj, parent);
    if (!hasRewards && statistics && statistics->isRunWin && singleBoxReward && !CheatRunMark::IsCheatRun()) {
        engine::Log::Info("SingleBox");
        singleBoxReward->GiveReward();
        if (ItemBoxRewardObj)
            if (auto* row = world().Instantiate<RewardObject_UI>(*ItemBoxRewardObj, parent))
                row->SetUp(*singleBoxReward);
    }
}

bool RewardWindowController::isWeeklyRun() const {
    return WeeklyRunController::instance && WeeklyRunController::instance->isWeeklyRun;
}

// Called once to pay and once more by CountAnim, so both must get the same entries for the counter
// to match the money paid.
std::vector<RewardsController_SO::RewardData> RewardWindowController::EndOfRunRewards() const {
    // A run marked by a developer cheat earns nothing for the wallet, as it unlocks no achievement.
    if (!rewardsController || !statistics || CheatRunMark::IsCheatRun()) return {};
    return rewardsController->GetEndOfRunRewards(MobileStatisticsController::Instance, *statistics, isWeeklyRun());
}

void RewardWindowController::PayEndOfRunRewards() {
    for (const auto& entry : EndOfRunRewards())
        for (int i = 0; i < entry.count; ++i) {
            // Added once per repetition: an entry of 10 with count 2 adds 20 and is given twice.
            if (IsMoney(entry.rewardData_SO)) RewardAmmount += entry.rewardData_SO->RewardCount;
            entry.rewardData_SO->GiveReward();
        }
    // For 50 from achievements and 20 from the table, the table's 20 was given above and 70 is
    // added here, which makes 140 with the 50 paid earlier.
    if (MainCurencyController* wallet = MainCurencyController::Instance)
        wallet->AddCurency(RewardAmmount, CurencyType::money);  // the bonus: the counted money once more
}

void RewardWindowController::CountStep(int shown, const std::string& increase) {
    if (moneyIncreaseCounter) moneyIncreaseCounter->gameObject().SetActive(false);
    if (moneyRewardCounter) {
        moneyRewardCounter->SetText(std::to_string(shown));
        if (auto* animator = moneyRewardCounter->GetComponent<engine::Animator>()) animator->SetTrigger("Activate");
    }
    if (moneyIncreaseCounter) {
        moneyIncreaseCounter->gameObject().SetActive(true);
        moneyIncreaseCounter->SetText(increase);
    }
    if (moneyTransfer) moneyTransfer->StartTransfer();
}

engine::Routine RewardWindowController::CountAnim() {
    // These amounts must add up to RewardAmmount, since the doubled total below and ShowAdBonus
    // continue from the same sum. Table entries come first, one step per repetition, then the
    // achievements: 10, 10 and 50 show as 10, 20, 70.
    std::vector<int> steps;  // each money amount counted, in the order it was paid
    for (const auto& entry : EndOfRunRewards())
        if (IsMoney(entry.rewardData_SO)) steps.insert(steps.end(), entry.count, entry.rewardData_SO->RewardCount);
    for (const Achievment* achievement : RunAchievements(statistics))
        for (const auto& reward : achievement->Rewards)
            if (IsMoney(reward.Get())) steps.push_back(reward->RewardCount);

    int shown = 0;
    co_await engine::WaitForSeconds{countStepDelay};
    for (int amount : steps) {
        shown += amount;
        CountStep(shown, "+" + std::to_string(amount));
        co_await engine::WaitForSeconds{countStepDelay};
    }
    // Without any money this step still runs and shows 0.
    CountStep(shown * 2, MainLocalizationController::GetString("Reward_Bonus"));  // "x2 Bonus"
    co_await engine::WaitForSeconds{countStepDelay};
    // Set before adBonus is checked, with no wait between, so an ad bonus is shown either here or
    // by OnAdBonus, not by both.
    countEnded_ = true;
    if (adBonus > 0)
        ShowAdBonus();  // the ad was watched while the money was counted
    else if (moneyIncreaseCounter)
        moneyIncreaseCounter->gameObject().SetActive(false);
}

ENGINE_COMPONENT(RewardWindowController);

}  // namespace game
