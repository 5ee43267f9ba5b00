// The developer commands on the profile.
#include "game/tools/commands/ProfileCommands.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "game/meta/achievements/AchievementsController.h"
#include "game/meta/achievements/Achievment.h"
#include "game/run/challenges/ChallengeRunController.h"
#include "game/run/challenges/ChallengeRunData.h"

namespace game {

// Drives the achievement and challenge registries from developer keys. Both commands ignore
// GameArgs and use registries referenced by their own fields, walk them in stored order, act on
// the first entry that qualifies and stop, so each press advances the profile by at most one
// entry.
void Command_GetRandomAchievement::Read(engine::FieldReader& r) {
    DebugCommand::Read(r);
    r.Field("Achievements", Achievements);
    r.Field("AchievementsController", AchievementsController);
    r.Field("ChallengeRunController", ChallengeRunController);
}

void Command_GetRandomAchievement::DoAction(GameArgs&) {
    // Inside this class the member of the same name hides the type, hence the game:: qualifier.
    game::AchievementsController* registry = AchievementsController.Get();
    if (!registry) return;
    // Iterates over a copy, since an unlock may change the registry's list of active achievements.
    for (Achievment* achievement : std::vector<Achievment*>(registry->activeAchivements)) {
        // Entries match by identity: the listed reference must resolve to the very object the
        // registry holds.
        const bool listed = std::any_of(Achievements.begin(), Achievements.end(),
                                        [achievement](const auto& a) { return a.Get() == achievement; });
        if (!listed) {
            engine::Log::Info("Requested achievement in not included in command");
            continue;
        }
        Achievment::AchivementArgs args = registry->CreateAchivementArgs();
        // The registry's own arguments stand unless this command has a challenge controller set,
        // which then replaces theirs.
        if (ChallengeRunController) args.challenges = ChallengeRunController.Get();
        achievement->UnlockAchivement(args);
        return;
    }
    // Reached when no active achievement is listed, including when none are active.
    engine::Log::Info("Active achievements ended");
}

void Command_CompleteRandomChallenge::Read(engine::FieldReader& r) {
    DebugCommand::Read(r);
    r.Field("ChallengeRunController", ChallengeRunController);
}

void Command_CompleteRandomChallenge::DoAction(GameArgs&) {
    game::ChallengeRunController* registry = ChallengeRunController.Get();
    if (!registry) return;
    for (const auto& challenge : registry->allChalanges)
        if (challenge && !registry->IsChallengeComplete(challenge.Get())) {
            // The victory call takes no challenge, so the current one must be set before it.
            registry->CurentChallenge = challenge.Get();
            registry->OnChallengeVictory(nullptr);
            return;
        }
}

ENGINE_COMPONENT(Command_GetRandomAchievement);
ENGINE_COMPONENT(Command_CompleteRandomChallenge);

}  // namespace game
