// The run as the achievements see it.
#include "game/meta/achievements/kinds/RunFacts.h"

#include "game/run/campaign/CompainLevelsData_SO.h"
#include "game/run/challenges/ChallengeRunController.h"
#include "game/run/progression/GameProgressionController.h"

namespace game {

// Finds the run's challenge and campaign through the achievement arguments, answering null at the
// first absent link, and compares campaigns on top of that.
const ChallengeRunData* RunFacts::Challenge(const AchivementArgs& args) {
    return args.challenges ? args.challenges->CurentChallenge : nullptr;
}

const CompainLevelsData_SO* RunFacts::Campaign(const AchivementArgs& args) {
    const GameProgressionController* progression = args.progression.Get();
    return progression ? progression->Campaign() : nullptr;
}

// Null on either side gives false, so an unset campaign does not match a run that has none either.
bool RunFacts::Plays(const AchivementArgs& args, const CompainLevelsData_SO* campaign) {
    const CompainLevelsData_SO* played = Campaign(args);
    return campaign && played && CompainLevelsData_SO::AreEqual(played, campaign);
}

}  // namespace game
