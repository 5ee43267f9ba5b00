// The achievements of a won run.
#include "game/meta/achievements/kinds/RunVictoryAchievements.h"

#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "game/meta/achievements/kinds/RunFacts.h"
#include "game/run/campaign/CompainLevelsData_SO.h"
#include "game/run/endofrun/StatisticsController.h"
#include "game/run/challenges/ChallengeRunController.h"
#include "game/run/challenges/ChallengeRunData.h"

namespace game {

// Decides at a run's victory which achievements it earns: each OnRunVictory tests the run, mostly
// through RunFacts, and calls UnlockAchivement on a match. The classes built on
// ChallengeGrantingVictory also grant challenges, in OnUnlock. The assets and limits that the
// tests compare against are filled in by Read, which hands over to its base class first.
void ChallengeGrantingVictory::Read(engine::FieldReader& r) {
    Achievment::Read(r);
    r.Field("ui", ui);
}

void ChallengeGrantingVictory::OnUnlock(const AchivementArgs& args) {
    // Runs before the base unlock, so the challenges are already granted when that proceeds. The
    // virtual AnnouncesChallenges lets a subclass suppress the popup without overriding OnUnlock.
    GrantChallenges(args, ui.Get(), AnnouncesChallenges());
    Achievment::OnUnlock(args);
}

void Achivement_OnShortCompain_Vicotry::OnRunVictory(const AchivementArgs& args) {
    if (RunFacts::NoChallenge(args)) UnlockAchivement(args);
}

void Achievement_LongCompain_Victory::Read(engine::FieldReader& r) {
    ChallengeGrantingVictory::Read(r);
    r.Required("longCompain", longCompain);
}

void Achievement_LongCompain_Victory::OnRunVictory(const AchivementArgs& args) {
    if (RunFacts::NoChallenge(args) && RunFacts::Plays(args, longCompain.Get())) UnlockAchivement(args);
}

void Achievment_SomeCampaignVictory::Read(engine::FieldReader& r) {
    ChallengeGrantingVictory::Read(r);
    r.Required("campaignData", campaignData);
}

void Achievment_SomeCampaignVictory::OnRunVictory(const AchivementArgs& args) {
    // NoChallenge is also true when there is no registry, so the pointer needs its own test before
    // the next line reads through it.
    if (!RunFacts::NoChallenge(args) || !args.challenges) return;
    // Compares the registry's default_compain, not the campaign that the progression controller
    // reports, so Plays is not used here.
    if (CompainLevelsData_SO::AreEqual(args.challenges->default_compain.Get(), campaignData.Get()))
        UnlockAchivement(args);
}

void Achievement_CampaignComplete::Read(engine::FieldReader& r) {
    Achievment::Read(r);
    r.Required("Campaign", Campaign);
}

void Achievement_CampaignComplete::OnRunVictory(const AchivementArgs& args) {
    // CanInvoke comes last, so a subclass's extra condition is asked only for a run that already
    // matches.
    if (RunFacts::NoChallenge(args) && RunFacts::Plays(args, Campaign.Get()) && CanInvoke())
        UnlockAchivement(args);
}

void Achievement_SpeedRun_Campaign::Read(engine::FieldReader& r) {
    Achievment::Read(r);
    r.Required("Campaign", Campaign);
    r.Required("secondsToComplete", secondsToComplete);
}

void Achievement_SpeedRun_Campaign::OnRunVictory(const AchivementArgs& args) {
    const StatisticsController* statistics = StatisticsController::Instance;
    // Without a statistics controller there is no time to judge and nothing unlocks. The limit is
    // inclusive: with secondsToComplete at 600, a run of 600 seconds counts and one of 600.5 does
    // not.
    if (RunFacts::NoChallenge(args) && RunFacts::Plays(args, Campaign.Get()) && CanInvoke() && statistics &&
        statistics->gameTimePlayed <= secondsToComplete)
        UnlockAchivement(args);
}

void Achievement_ChallengeComplete::Read(engine::FieldReader& r) {
    Achievment::Read(r);
    r.Required("challenge", challenge);
}

void Achievement_ChallengeComplete::OnRunStarted(const AchivementArgs& args) {
    // An unset challenge must be ruled out first: a run without a challenge yields null too, and
    // the two nulls would compare equal.
    if (challenge && RunFacts::Challenge(args) == challenge.Get()) engine::Log::Info(challenge->Name);
}

void Achievement_ChallengeComplete::OnRunVictory(const AchivementArgs& args) {
    // Matches by pointer, so the run must hold the very same challenge object; campaigns go
    // through AreEqual instead.
    if (challenge && RunFacts::Challenge(args) == challenge.Get()) UnlockAchivement(args);
}

ENGINE_ASSET(Achivement_OnShortCompain_Vicotry);
ENGINE_ASSET(Achievement_LongCompain_Victory);
ENGINE_ASSET(Achievment_SomeCampaignVictory);
ENGINE_ASSET(Achievement_CampaignComplete);
ENGINE_ASSET(Achievement_SpeedRun_Campaign);
ENGINE_ASSET(Achievement_ChallengeComplete);

}  // namespace game
