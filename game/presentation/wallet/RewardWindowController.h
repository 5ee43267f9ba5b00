// The end-of-run reward window, part of the screens shown when a run ends. It lists the achievements the run
// unlocked with their rewards (paid when they unlocked), announces new challenges, gives a free item box
// after a won run that unlocked no rewarded achievement, pays the end-of-run rewards of the reward table,
// and then the money it counted once more as a bonus; the money counter climbs step by step to what was
// earned, ending with the doubling. A rewarded ad (the ad offer on `WatchAdButton`, hidden where no ad can be
// shown or when the window paid no money) pays the money once more, once.
//
// Only money is counted and doubled: a reward of another currency is paid as itself and not counted. The
// window reads the run's outcome once the run has ended, in its first frame (the screen is shown before the
// run's end is announced).
#pragma once

#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Template.h"
#include "engine/ui/Text.h"
#include "game/meta/wallet/RewardsController_SO.h"

namespace game {

class AdOfferButton;
class CurrencyTransferUIController;
class RewardData_SO;
class StatisticsController;

class RewardWindowController : public engine::Component {
public:
    engine::AssetRef<RewardsController_SO> rewardsController;
    engine::TemplateRef prefab;               // an achievement's row (RewardObject_UI)
    engine::TemplateRef ItemBoxRewardObj;     // the free item box's row (RewardObject_UI)
    engine::TemplateRef NewModesUnlockedObj;  // the row announcing new challenges
    engine::AssetRef<RewardData_SO> singleBoxReward;
    engine::Ref<engine::Text> moneyRewardCounter;  // with an Animator for "Activate"
    engine::Ref<engine::Text> moneyIncreaseCounter;
    engine::Ref<engine::GameObject> holder;  // the rows' parent
    const StatisticsController* statistics = nullptr;
    bool hasRewards = false;
    float countStepDelay = 0.5f;                    // game seconds between two steps of the count
    // The ad bonus's button with its ad offer (AdOfferButton); hidden without one.
    engine::Ref<engine::GameObject> WatchAdButton;
    engine::Ref<CurrencyTransferUIController> moneyTransfer;
    int RewardAmmount = 0;  // the money counted
    int adBonus = 0;        // the money the ad paid: what the window paid, once more

    void Read(engine::FieldReader& r) override;

protected:
    void Awake() override;
    void Start() override;

private:
    void ListAchievements();
    // The run's entries of the end-of-run table; none after a cheat.
    std::vector<RewardsController_SO::RewardData> EndOfRunRewards() const;
    void PayEndOfRunRewards();
    engine::Routine CountAnim();
    void CountStep(int shown, const std::string& increase);
    // The ad was watched to its reward: the window's money once more.
    void OnAdBonus();
    void ShowAdBonus();
    AdOfferButton* AdOffer() const;
    bool countEnded_ = false;
    bool isWeeklyRun() const;  // the run that ended was the week's timed run
};

}  // namespace game
