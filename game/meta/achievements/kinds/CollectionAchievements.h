// The achievements of having done everything of a list:
// - Achievement_AllChallengesCompleted: every challenge of `ChNeeded` complete, checked at each challenge
//   victory after its first run start (it listens to the challenge registry once, until it unlocks);
// - Achievement_All_Achievements: every achievement of `achNeeded` unlocked, checked at start-up and after
//   every new unlock.
#pragma once

#include <vector>

#include "engine/core/Assets.h"
#include "game/meta/achievements/Achievment.h"

namespace game {

class AchievementsController;
class ChallengeRunData;

class Achievement_AllChallengesCompleted : public Achievment {
public:
    std::vector<engine::AssetRef<ChallengeRunData>> ChNeeded;
    bool isSubbed = false;
    AchivementArgs args;

    void Read(engine::FieldReader& r) override;
    void OnRunStarted(const AchivementArgs& runArgs) override;

private:
    void OnChUnlock();
    engine::ListenerId victoryHook_ = 0;
};

class Achievement_All_Achievements : public Achievment {
public:
    std::vector<engine::AssetRef<Achievment>> achNeeded;
    engine::AssetRef<game::AchievementsController> AchievementsController;
    AchivementArgs args;

    void Read(engine::FieldReader& r) override;
    void Validate(engine::ContentProblems& problems) const override;
    void AwakeNotUnlocked(const AchivementArgs& awakeArgs) override;

private:
    void Check();
};

}  // namespace game
