// The developer command host in a developer build of the shipped game: its list window, its keys acting on
// the run and the profile's challenges, the screenshot key, and the cheat-run mark that every command
// changing the run leaves (kept when the run is continued), which the view commands do not leave.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/board/hub/MainGameLevelMapController.h"
#include "game/foundation/runsave/CheatRunMark.h"
#include "game/map/LevelMap.h"
#include "game/meta/achievements/AchievementsController.h"
#include "game/meta/achievements/Achievment.h"
#include "game/map/Room.h"
#include "game/presentation/hud/GameUIController.h"
#include "game/run/items/Item.h"
#include "game/run/player/Player.h"
#include "game/run/player/PlayerHPController.h"
#include "game/run/player/PlayerItemsController.h"
#include "game/run/challenges/ChallengeRunController.h"
#include "game/run/challenges/ChallengeRunData.h"
#include "game/tools/commands/DebugCommandsController.h"
#include "game/tools/diagnostics/DebugUnlockAndAchievementCounter.h"
#include "tests/game/tools/DeveloperToolsFixture.h"

namespace tools_tests {
namespace {

using engine::Key;
using game::CheatRunMark;

class DeveloperCommandsTest : public ::testing::Test, public DeveloperToolsFixture {
protected:
    void SetUp() override {
        Launch();
        ASSERT_TRUE(FinishTransition());
    }
    int SecretRooms() const {
        int count = 0;
        for (const auto& room : Hub().LevelMap->rooms) count += room->IsSecret() ? 1 : 0;
        return count;
    }
};

TEST_F(DeveloperCommandsTest, TheListShowsEveryKeyAndViewCommandsLeaveTheRunUnmarked) {
    const std::string list = CommandList();
    EXPECT_EQ(list.rfind("Take ScreenShot: F12\nF1: Show/Hide Debug Commands Window\n", 0), 0u) << list;
    EXPECT_NE(list.find("\nF5: Add Items:Bomb + Dynamite + Drill\n"), std::string::npos) << list;
    EXPECT_NE(list.find("\nF3: Give 50 Gold\n"), std::string::npos) << list;
    EXPECT_FALSE(CommandListShown());  // hidden in a level until asked for

    game::GameUIController& hud = *game::GameUIController::Instance;
    Press(Key::F1);
    EXPECT_TRUE(CommandListShown());
    Press(Key::F11);
    EXPECT_FALSE(hud.GameUI_Holder->activeSelf());
    EXPECT_FALSE(hud.MenuUI_Holder->activeSelf());
    Press(Key::F11);
    EXPECT_TRUE(hud.GameUI_Holder->activeSelf());
    Press(Key::F1);
    EXPECT_FALSE(CommandListShown());
    EXPECT_FALSE(CheatRunMark::IsCheatRun());

    engine::LogCapture log;
    const int gold = Gold();
    Press(Key::F3);
    EXPECT_EQ(Gold(), gold + 50);
    EXPECT_TRUE(CheatRunMark::IsCheatRun());
    EXPECT_TRUE(log.Contains("Cheat used (Give 50 Gold): this run unlocks no achievement and posts no score"));
}

TEST_F(DeveloperCommandsTest, PlayerAndLevelCommandsActOnTheRunWhichStaysMarkedWhenContinued) {
    game::PlayerHPController& hearts = *game::Player::instance->playerHPController;
    const int full = Hearts();
    game::PlayerHPController::HpEventArgs hit(1, nullptr);
    hearts.RequestTakeDamage(hit);
    ASSERT_EQ(Hearts(), full - 1);
    Press(Key::F2);
    EXPECT_EQ(Hearts(), full);

    Press(Key::F5);
    const auto& items = game::Player::instance->itemsController->ActiveItems;
    ASSERT_FALSE(items.empty());
    EXPECT_EQ(items.back()->Name, "Drill");
    EXPECT_EQ(items.back()->gameObject().parent(), &game::Player::instance->itemsController->gameObject());

    ASSERT_GT(SecretRooms(), 0);
    Press(Key::F6);
    EXPECT_EQ(CoveredSecretRoomsDrawn(), SecretRooms());
    Press(Key::F6);
    EXPECT_EQ(CoveredSecretRoomsDrawn(), 0);

    Press(Key::F7);  // a new board for the level
    EXPECT_EQ(CoveredSecretRoomsDrawn(), 0);
    Press(Key::F8);
    EXPECT_TRUE(Hub().IsVictoryPending() || Hub().IsLevelOver());
    ASSERT_TRUE(RunUntil([this] { return Progression().actionCount == 2; }));  // the next step, saved

    Quit();
    Launch();
    EXPECT_TRUE(Progression().IsContinuedRun());
    EXPECT_TRUE(CheatRunMark::IsCheatRun());
}

TEST_F(DeveloperCommandsTest, TheAchievementCommandUnlocksOneListedAchievementUnlessACheatMarkedTheRun) {
    game::AchievementsController& registry =
        *content.assets().Get<game::AchievementsController>("achievements/Registry");
    auto* counter = game::DebugCommandsController::Instance->textWindow->GetComponent<
        game::DebugUnlockAndAchievementCounter>();
    Press(Key::F1);  // the window starts when first shown, and counts then
    EXPECT_EQ(counter->achievements->text(), "Achievements unlocked:0");
    EXPECT_EQ(counter->items->text().rfind("Items unlocked:", 0), 0u);

    Press(Key::Alpha1);
    ASSERT_EQ(registry.unlockedAchivements.size(), 1u);
    EXPECT_EQ(registry.unlockedAchivements[0]->id, "achievements/FirstVictory");
    EXPECT_FALSE(CheatRunMark::IsCheatRun());  // a profile tool, not a change of the run

    Press(Key::F3);
    engine::LogCapture log;
    Press(Key::Alpha1);
    EXPECT_EQ(registry.unlockedAchivements.size(), 1u);
    EXPECT_TRUE(log.Contains("Achievement EasyDone not unlocked: a cheat was used in this run")) << log.Lines().size();
}

// The challenge command wins the registry's first incomplete challenge, in its order, skipping one already
// won; it marks the run, so the achievement for every challenge won is refused; with all won it does nothing,
// and the wins stay in the profile.
TEST_F(DeveloperCommandsTest, TheChallengeCommandWinsTheFirstIncompleteChallengeAndMarksTheRun) {
    game::ChallengeRunController& registry =
        *content.assets().Get<game::ChallengeRunController>("challenges/Registry");
    std::vector<std::string> order;
    for (const auto& challenge : registry.allChalanges) order.push_back(challenge->id);
    ASSERT_GE(order.size(), 3u);
    ASSERT_TRUE(registry.completedChallenges.empty());
    EXPECT_NE(CommandList().find("\nAlpha2: Complete random Challenge"), std::string::npos) << CommandList();

    registry.completedChallenges.push_back(registry.allChalanges[1].Get());  // won before: skipped
    auto completed = [&registry] {
        std::vector<std::string> ids;
        for (const game::ChallengeRunData* c : registry.completedChallenges) ids.push_back(c->id);
        return ids;
    };
    Press(Key::Alpha2);
    ASSERT_NE(registry.CurentChallenge, nullptr);
    EXPECT_EQ(registry.CurentChallenge->id, order[0]);
    EXPECT_EQ(completed(), (std::vector<std::string>{order[1], order[0]}));
    EXPECT_TRUE(CheatRunMark::IsCheatRun());
    Press(Key::Alpha2);
    EXPECT_EQ(registry.CurentChallenge->id, order[2]);

    engine::LogCapture log;
    for (size_t i = 3; i < order.size(); ++i) Press(Key::Alpha2);
    EXPECT_EQ(completed().size(), order.size());
    EXPECT_TRUE(log.Contains("Achievement AllChallenges not unlocked: a cheat was used in this run"));
    Press(Key::Alpha2);  // every challenge won: nothing changes
    EXPECT_EQ(registry.CurentChallenge->id, order.back());
    EXPECT_EQ(completed().size(), order.size());

    Quit();
    Launch();
    EXPECT_EQ(registry.completedChallenges.size(), order.size());
}

TEST_F(DeveloperCommandsTest, TheScreenshotKeySavesALocalTimeStampedPictureInTheDataFolder) {
    clock->Set(engine::FromCalendar(2025, 3, 3, 14, 5, 9));
    const std::filesystem::path file = game::DebugCommandsController::Instance->ScreenshotFile();
    EXPECT_EQ(file.filename(), "Screenshot_2025-03-03_14-05-09.png");
    EXPECT_EQ(file.parent_path(), folder.path() / "prefs" / "Screenshots");
    engine::LogCapture log;
    Press(Key::F12);
    EXPECT_TRUE(log.Contains("Scrrenshot taken"));
    EXPECT_FALSE(CheatRunMark::IsCheatRun());
}

}  // namespace
}  // namespace tools_tests
