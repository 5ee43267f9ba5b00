// The end-of-run reward table.
#include "game/meta/wallet/RewardsController_SO.h"

#include "engine/core/TypeRegistry.h"
#include "game/run/campaign/CompainLevelsData_SO.h"
#include "game/run/endofrun/StatisticsController.h"
#include "game/run/progression/IChallengeRegistry.h"
#include "game/run/progression/GameProgressionController.h"

namespace game {

// Works out what a finished run earns from the table loaded here. One main reward is picked by the
// run's outcome, then a weekly bonus may follow it, and the list goes back to the caller in that
// order. Nothing is paid here, and the table itself stays unchanged.
void RewardsController_SO::CampaignRewardData::Read(engine::FieldReader& r) {
    r.Required("campaign", campaign);
    r.Required("reward", reward);
}

void RewardsController_SO::Read(engine::FieldReader& r) {
    r.Field("DailyLoginReward", DailyLoginReward);
    r.Field("campaignRewards", campaignRewards);
    r.Field("ChallengeWinReward", ChallengeWinReward);
    r.Field("RunLostRewardsPerLevel", RunLostRewardsPerLevel);
    r.Field("DailyRunWinBonus", DailyRunWinBonus);
    r.Field("DailyRunLooseBonus", DailyRunLooseBonus);
    r.Field("WeeklyRunWinBonus", WeeklyRunWinBonus);
    r.Field("WeeklyRunLooseBonus", WeeklyRunLooseBonus);
    r.Field("adsMultiplier", adsMultiplier);
}

std::vector<RewardsController_SO::RewardData> RewardsController_SO::GetEndOfRunRewards(
    const MobileStatisticsController*, const StatisticsController& gameStatistics, bool isWeeklyRun) const {
    std::vector<RewardData> rewards;
    auto add = [&rewards](const engine::AssetRef<RewardData_SO>& reward, int count) {
        // A run lost with no level completed gives count 0, so it adds no entry, just like an
        // unset reward.
        if (reward && count > 0) rewards.push_back({reward.Get(), count});
    };
    const GameProgressionController* progression = gameStatistics.GameProgressionController.Get();
    const IChallengeRegistry* challenges = gameStatistics.ChallengeRunController.Get();
    // The statistics' own registry comes first; the progression's is used only when that one is
    // not set.
    if (!challenges && progression) challenges = progression->ChallengeRunController.Get();
    const int levels = gameStatistics.levelsCompleted;
    if (!gameStatistics.isRunWin) {
        add(RunLostRewardsPerLevel, levels);
    } else if (challenges && challenges->CurrentChallengeId() >= 0) {
        // Challenge ids start at 0, and a negative id means the run had no challenge.
        add(ChallengeWinReward, 1);
    } else {
        const CompainLevelsData_SO* campaign = progression ? progression->Campaign() : nullptr;
        const CampaignRewardData* entry = nullptr;
        // The first matching entry wins. Without a known campaign nothing matches, so the win is
        // paid per level.
        for (const CampaignRewardData& data : campaignRewards)
            if (campaign && CompainLevelsData_SO::AreEqual(data.campaign.Get(), campaign)) {
                entry = &data;
                break;
            }
        // A matching entry whose reward is unset adds nothing; it does not fall back to the
        // per-level reward.
        if (entry)
            add(entry->reward, 1);
        else
            add(RunLostRewardsPerLevel, levels);
    }
    if (isWeeklyRun) add(gameStatistics.isRunWin ? WeeklyRunWinBonus : WeeklyRunLooseBonus, 1);
    return rewards;
}

ENGINE_ASSET(RewardsController_SO);

}  // namespace game
