// What the achievements ask of the run their arguments show: whether it has a challenge and which campaign
// it plays (the run plays a copy, equal to its asset by name).
#pragma once

#include "game/meta/achievements/AchievmentAction.h"

namespace game {

class ChallengeRunData;
class CompainLevelsData_SO;

struct RunFacts {
    using AchivementArgs = AchievmentAction::AchivementArgs;

    // The run's challenge, or null (also without a challenge registry).
    static const ChallengeRunData* Challenge(const AchivementArgs& args);
    static bool NoChallenge(const AchivementArgs& args) { return Challenge(args) == nullptr; }
    // The run's campaign, or null outside the level scene.
    static const CompainLevelsData_SO* Campaign(const AchivementArgs& args);
    // The run plays that campaign (false for none).
    static bool Plays(const AchivementArgs& args, const CompainLevelsData_SO* campaign);
};

}  // namespace game
