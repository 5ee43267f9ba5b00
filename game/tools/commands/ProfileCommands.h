// The developer commands on the profile: an achievement unlocked on request. They are tools for testing the
// profile's progress and leave the run unmarked; in a run already marked by a cheat the unlock is refused as
// any unlock is.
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

}  // namespace game
