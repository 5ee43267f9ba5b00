// The achievements of a completed list.
#include "game/meta/achievements/kinds/CollectionAchievements.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "game/meta/achievements/AchievementsController.h"
#include "game/run/challenges/ChallengeRunController.h"
#include "game/run/challenges/ChallengeRunData.h"

namespace game {

// Both achievements wait on a registry's event and test their whole list again each time, rather
// than counting down. One subscribes at run start to challenge victories, the other at start-up to
// new unlocks. Once its list is complete, each drops its listener and then unlocks.
void Achievement_AllChallengesCompleted::Read(engine::FieldReader& r) {
    Achievment::Read(r);
    r.Field("ChNeeded", ChNeeded);
}

void Achievement_AllChallengesCompleted::OnRunStarted(const AchivementArgs& runArgs) {
    // Refreshed at every run start, even when already subscribed, so the unlock uses the latest
    // run's args.
    args = runArgs;
    if (isSubbed || !runArgs.challenges) return;
    victoryHook_ =
        runArgs.challenges->ChallengeVictory.Add(*this, [this](ChallengeRunData*) { OnChUnlock(); });
    isSubbed = true;
}

void Achievement_AllChallengesCompleted::OnChUnlock() {
    const ChallengeRunController* challenges = args.challenges;
    // all_of is true for an empty ChNeeded, so in that case the first victory heard unlocks it.
    if (!challenges || !std::all_of(ChNeeded.begin(), ChNeeded.end(), [challenges](const auto& c) {
            return challenges->IsChallengeComplete(c.Get());
        }))
        return;
    args.challenges->ChallengeVictory.Remove(victoryHook_);
    // Lets a later run start subscribe again if UnlockAchivement does nothing because a cheat was
    // used in this run.
    isSubbed = false;
    UnlockAchivement(args);
}

void Achievement_All_Achievements::Read(engine::FieldReader& r) {
    Achievment::Read(r);
    r.Field("achNeeded", achNeeded);
    r.Required("AchievementsController", AchievementsController);
}

void Achievement_All_Achievements::Validate(engine::ContentProblems& problems) const {
    Achievment::Validate(problems);
    if (!AchievementsController) return;
    const auto& all = AchievementsController->all_achievements;
    for (const auto& needed : achNeeded)
        if (!needed || std::find(all.begin(), all.end(), needed) == all.end())
            Problem(problems, "achNeeded",
                    "every achievement needed must be in the registry's all_achievements");
}

void Achievement_All_Achievements::AwakeNotUnlocked(const AchivementArgs& awakeArgs) {
    args = awakeArgs;
    game::AchievementsController* registry = AchievementsController.Get();
    if (!registry) return;
    // Removing first leaves a single listener even if this is called again; two would run Check
    // twice per unlock.
    registry->OnNewAchievmentUnlocked.RemoveAll(*this);
    registry->OnNewAchievmentUnlocked.Add(*this, [this](Achievment&) { Check(); });
    engine::Log::Info("Awake: " + AchievementName);
    // The list may already be complete from earlier sessions, so the test cannot wait for the next
    // unlock.
    Check();
}

void Achievement_All_Achievements::Check() {
    game::AchievementsController* registry = AchievementsController.Get();
    if (!registry || !std::all_of(achNeeded.begin(), achNeeded.end(),
                                  [registry](const auto& a) { return registry->IsUnlocked(a.Get()); }))
        return;
    // Dropped before unlocking, so this achievement's own unlock cannot lead back into Check
    // through the listener.
    registry->OnNewAchievmentUnlocked.RemoveAll(*this);
    // Unlocked now, so the popup reaches the scene that is there.
    UnlockAchivement(registry->CreateAchivementArgs());
}

ENGINE_ASSET(Achievement_AllChallengesCompleted);
ENGINE_ASSET(Achievement_All_Achievements);

}  // namespace game
