// RewardsController_SO: the end-of-run reward table. After a run, GetEndOfRunRewards says what the run
// earns, as (reward, count) entries to pay in order:
// - a won run without a challenge: its campaign's entry of campaignRewards (RunLostRewardsPerLevel per level
//   completed when the campaign has none); a won challenge run: ChallengeWinReward;
// - a lost run: RunLostRewardsPerLevel per level completed;
// - then, in a weekly run, WeeklyRunWinBonus or WeeklyRunLooseBonus.
// The reward window pays them (and adsMultiplier is its bonus factor).
#pragma once

#include <vector>

#include "engine/core/Assets.h"
#include "game/meta/wallet/RewardData_SO.h"

namespace game {

class CompainLevelsData_SO;
class MobileStatisticsController;
class StatisticsController;

class RewardsController_SO : public engine::DataAsset {
public:
    struct CampaignRewardData {
        engine::AssetRef<CompainLevelsData_SO> campaign;
        engine::AssetRef<RewardData_SO> reward;
        void Read(engine::FieldReader& r);
    };
    struct RewardData {
        const RewardData_SO* rewardData_SO = nullptr;
        int count = 1;
        bool operator==(const RewardData&) const = default;
    };

    engine::AssetRef<RewardData_SO> DailyLoginReward;
    std::vector<CampaignRewardData> campaignRewards;
    engine::AssetRef<RewardData_SO> ChallengeWinReward, RunLostRewardsPerLevel, DailyRunWinBonus,
        DailyRunLooseBonus, WeeklyRunWinBonus, WeeklyRunLooseBonus;
    float adsMultiplier = 1.5f;

    void Read(engine::FieldReader& r) override;

    // The rewards of the run that just ended (its statistics); `isWeeklyRun` when it was the weekly run.
    // Entries whose reward is not set are left out. The phone statistics are not read.
    std::vector<RewardData> GetEndOfRunRewards(const MobileStatisticsController* mobileStatistics,
                                               const StatisticsController& gameStatistics,
                                               bool isWeeklyRun) const;
};

}  // namespace game
