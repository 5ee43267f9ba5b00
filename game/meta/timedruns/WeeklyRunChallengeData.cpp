// One possible run of a timed period.
#include "game/meta/timedruns/WeeklyRunChallengeData.h"

#include "engine/core/TypeRegistry.h"
#include "game/run/campaign/CompainLevelsData_SO.h"
#include "game/run/challenges/ChallengeRunData.h"

namespace game {

// Loads one run definition, reports contradictory content and resolves which campaign the run is
// played on. Validate mirrors the rule of GetChallengeAndCampaign, so the two have to change
// together.
void WeeklyRunChallengeData::Read(engine::FieldReader& r) {
    r.Field("challenge", challenge);
    r.Field("campaign", campaign);
    r.Required("GoodScore", GoodScore);
    r.Required("BadScore", BadScore);
    r.Required("secondsToFinish", secondsToFinish);
}

void WeeklyRunChallengeData::Validate(engine::ContentProblems& problems) const {
    if (!challenge && !campaign) Problem(problems, "campaign", "a timed run needs a challenge or a campaign");
    // With neither campaign set, GetChallengeAndCampaign would give null and BeginAttempt would
    // return false.
    if (challenge && !challenge->Compain && !campaign)
        Problem(problems, "campaign", "the challenge has no campaign of its own: the timed run must name one");
    if (BadScore > GoodScore) Problem(problems, "BadScore", "the bad score is above the good score");
    // Written as a negation so that a NaN is reported too, which a plain "<= 0" would let through.
    if (!(secondsToFinish > 0)) Problem(problems, "secondsToFinish", "the time limit must be positive");
}

void WeeklyRunChallengeData::GetChallengeAndCampaign(ChallengeRunData*& outChallenge,
                                                     CompainLevelsData_SO*& outCampaign) const {
    outChallenge = challenge.Get();
    // The challenge's own campaign wins even when the asset names another one.
    outCampaign = outChallenge && outChallenge->Compain ? outChallenge->Compain.Get() : campaign.Get();
}

ENGINE_ASSET(WeeklyRunChallengeData);

}  // namespace game
