// The developer commands on the profile: an achievement unlocked, a challenge completed on request. The
// achievement command is a tool for testing the profile's progress and leaves the run unmarked; in a run
// already marked by a cheat the unlock is refused as any unlock is. The challenge command wins the current
// challenge (the run's own one in a level), so it marks the run as every command changing the run does: the
// achievements that a challenge won unlocks are then refused.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "game/tools/commands/DebugCommand.h"

namespace game {

class AchievementsController;
class Achievment;
class ChallengeRunController;

// Unlocks the first of the registry's locked achievements that the command lists.
class Command_GetRandomAchievement : public DebugCommand {
public:
    std::vector<engine::AssetRef<Achievment>> Achievements;
    engine::AssetRef<game::AchievementsController> AchievementsController;
    engine::AssetRef<game::ChallengeRunController> ChallengeRunController;

    void Read(engine::FieldReader& r) override;
    void DoAction(GameArgs& args) override;
    std::string GetCommandString() const override { return "Unlock random Achievement"; }
    bool ChangesRun() const override { return false; }
};

// The first challenge of the registry, in its order, that is not complete becomes the current one and is won
// (no run ended with it); nothing when every challenge is complete.
class Command_CompleteRandomChallenge : public DebugCommand {
public:
    engine::AssetRef<game::ChallengeRunController> ChallengeRunController;

    void Read(engine::FieldReader& r) override;
    void DoAction(GameArgs& args) override;
    std::string GetCommandString() const override { return "Complete random Challenge"; }
};

}  // namespace game
