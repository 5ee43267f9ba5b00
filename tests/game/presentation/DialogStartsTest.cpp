// Which dialog the level's dialog controller starts: the campaign's pools at its steps and on death, and
// the achievement gates of a pool's holders.
#include <gtest/gtest.h>

#include "game/board/hub/MainGameLevelMapController.h"
#include "game/foundation/profile/ProfileRecords.h"
#include "game/meta/achievements/AchievementsController.h"
#include "game/presentation/dialogs/CampaignDialogData.h"
#include "game/presentation/dialogs/DialogData.h"
#include "game/presentation/dialogs/GameDialogController.h"
#include "game/run/campaign/CompainLevelsData_SO.h"
#include "tests/game/run/ProgressionFixture.h"

namespace presentation_tests {
namespace {

// Builds a small campaign world from JSON, walks it through its steps and compares the names of
// the dialogs that start. The constructor gives the campaign asset its dialog pools and locks both
// achievements, then Play() starts the run and records each DialogStarted event in a list. Changes
// to the campaign therefore come before Play(), and what a step starts is checked after
// FinishTransition(). The last test leaves the run out and asks the gates and the start pool
// directly.
const char* kDialogAssets = R"([
  {"type": "AchievementsController", "id": "ach/Registry", "ChallengeRunController": "test/Registry",
   "all_achievements": ["ach/A", "ach/B"]},
  {"type": "Achievement_ItemUnlock", "id": "ach/A", "achievementId": 1, "AchievementName": "A"},
  {"type": "Achievement_ItemUnlock", "id": "ach/B", "achievementId": 2, "AchievementName": "B"},
  {"type": "SpeakerData_SO", "id": "test/Guide", "SpeakerName": "Guide"},
  {"type": "DialogData", "id": "dialogs/Start", "messages": [{"speaker": "test/Guide", "message": "Welcome"}]},
  {"type": "DialogData", "id": "dialogs/Veteran", "messages": [{"speaker": "test/Guide", "message": "Again?"}]},
  {"type": "DialogData", "id": "dialogs/Last", "messages": [{"speaker": "test/Guide", "message": "Last one"}]},
  {"type": "DialogData", "id": "dialogs/Victory", "messages": [{"speaker": "test/Guide", "message": "Well done"}]},
  {"type": "DialogData", "id": "dialogs/Death", "messages": [{"speaker": "test/Guide", "message": "Ouch"}]},
  {"type": "CampaignDialogData", "id": "test/Dialogs", "AchievementsController": "ach/Registry",
   "onCampaignStart": [{"data": "dialogs/Start", "lockedAchievement": "ach/A"},
                       {"data": "dialogs/Veteran", "unlockedAchievement": "ach/A"}],
   "OnLastLevelReached": [{"data": "dialogs/Last"}], "onCampaignFinish": [{"data": "dialogs/Victory"}],
   "OnDeath": [{"data": "dialogs/Death"}]}])";

// Two objects with a comma between them and no enclosing brackets, so this is valid JSON only when
// placed inside a list of objects.
const char* kObjects = R"({"name": "Board", "components": [{"type": "MainGameLevelMapController"}]},
  {"name": "Dialogs", "components": [{"type": "GameDialogController", "onVictory": "test/Victory"}]})";

class DialogStarts : public ::testing::Test {
protected:
    DialogStarts() : f(kDialogAssets, kObjects) {
        campaign = f.game.content->assets().Get<game::CompainLevelsData_SO>("test/Campaign");
        campaign->dialogData.Set(f.game.content->assets().Find("test/Dialogs"));
        registry = f.game.content->assets().Get<game::AchievementsController>("ach/Registry");
        Unlocked({});
    }
    // Loads the registry with the achievements of those ids unlocked, the others locked.
    void Unlocked(std::vector<int> ids) {
        // The ids are the achievementId values in kDialogAssets, 1 for A and 2 for B, not the
        // asset ids.
        game::AchievementSaveData record;
        record.achievementsUnlocked = std::move(ids);
        registry->LoadAchivements(record);
    }
    // The listener is added after f.Play(), because the controller is looked up in the world. A
    // dialog started within f.Play() itself would not be recorded; the tests rely on dialogs
    // starting later, at the end of the transition.
    void Play() {
        f.Play();
        controller = f.game.world->FindObjectOfType<game::GameDialogController>();
        controller->DialogStarted.Add([this](const game::DialogData* d) {
            // Keeps what follows the last slash, so "dialogs/Start" is recorded as "Start". An id
            // without a slash is kept whole, since npos + 1 wraps to 0.
            started.push_back(d->id.substr(d->id.rfind('/') + 1));
        });
    }

    // Owns the content and the world that the raw pointers below point into.
    run_tests::ProgressionFixture f;
    game::CompainLevelsData_SO* campaign = nullptr;
    game::AchievementsController* registry = nullptr;
    game::GameDialogController* controller = nullptr;
    std::vector<std::string> started;
};

TEST_F(DialogStarts, EachPoolStartsAtItsStepAndOnDeath) {
    Play();
    f.FinishTransition();
    EXPECT_EQ(started, (std::vector<std::string>{"Start"})) << "step 0, with A locked";
    // With A locked, the start pool offers Start and holds Veteran back. Four steps and one defeat
    // then give four names, because step 1 adds none.
    f.Progression().LoadNextStep();  // step 1 has no transition: no dialog
    f.Progression().LoadNextStep();
    f.FinishTransition();
    f.Progression().LoadNextStep();  // the victory step
    f.FinishTransition();
    // Raises the defeat event directly, so no player has to die in the world.
    game::MainGameLevelMapController::Instance->onDefeat.Invoke();
    EXPECT_EQ(started, (std::vector<std::string>{"Start", "Last", "Victory", "Death"}));
}

TEST_F(DialogStarts, AOneStepCampaignStartsItsLastStepsDialogOnly) {
    // Step 0 is now both the first and the last step. The expected list shows that the last step's
    // pool wins and that the start pool is not used as well.
    campaign->levels.resize(1);
    Play();
    f.FinishTransition();
    EXPECT_EQ(started, (std::vector<std::string>{"Last"}));
}

TEST_F(DialogStarts, WithoutCampaignDialogsOnlyRequestsStartDialogs) {
    // Undoes what the constructor set. A step and a defeat must then start nothing, while a direct
    // request still goes through.
    campaign->dialogData.Set(nullptr);
    Play();
    f.FinishTransition();
    game::MainGameLevelMapController::Instance->onDefeat.Invoke();
    EXPECT_TRUE(started.empty());
    controller->StartDialog(f.game.content->assets().Get<game::DialogData>("dialogs/Death"));
    EXPECT_EQ(started, (std::vector<std::string>{"Death"}));
}

TEST_F(DialogStarts, AHoldersGatesPassOnlyWithItsUnlockedAchievementInAndItsLockedOneStillOut) {
    game::CampaignDialogData::DialogHolder holder;
    holder.unlockedAchievement.Set(f.game.content->assets().Get<game::Achievment>("ach/A"));
    holder.lockedAchievement.Set(f.game.content->assets().Get<game::Achievment>("ach/B"));
    // The holder wants A in and B out, so only {1} passes: {} and {2} lack A, and {1, 2} has B.
    struct Case {
        std::vector<int> unlocked;  // A is 1, B 2
        bool passes;
    } cases[] = {{{}, false}, {{1}, true}, {{2}, false}, {{1, 2}, false}};
    for (const Case& c : cases) {
        Unlocked(c.unlocked);
        EXPECT_EQ(holder.CanInvoke(registry), c.passes) << c.unlocked.size() << " unlocked";
    }
    EXPECT_FALSE(holder.CanInvoke(nullptr)) << "without a registry every gate counts as locked";

    // A start pool of two, one gated: the open one is drawn every time.
    auto* dialogs = f.game.content->assets().Get<game::CampaignDialogData>("test/Dialogs");
    // Only the first element spells out std::pair; it fixes the element type that the second pair
    // of braces is converted to.
    for (const auto& [unlocked, expected] : {std::pair{false, "dialogs/Start"}, {true, "dialogs/Veteran"}}) {
        Unlocked(unlocked ? std::vector<int>{1} : std::vector<int>{});
        // One draw could hit the expected dialog by luck. If the gate were ignored and the pick
        // even, twenty hits in a row would have a chance of about one in a million.
        for (int draw = 0; draw < 20; ++draw) {
            game::DialogData* data = nullptr;
            // Stops the test before data is dereferenced if no dialog was found.
            ASSERT_TRUE(dialogs->GetDialog_OnStart(data));
            EXPECT_EQ(data->id, expected);
            EXPECT_EQ(dialogs->curent->data.Get(), data);
        }
    }
}

}  // namespace
}  // namespace presentation_tests
