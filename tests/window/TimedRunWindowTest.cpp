// A daily run played in the game's window as a player plays it: from the main menu through the daily and
// weekly screen and the day's start window into the run, to its end window with the score lines and the
// day's board, whole on a landscape screen too; back in the menu the daily button is greyed with its countdown red, and the leaderboards
// screen holds the run's score on the daily board and half of it on the global one. Screenshots of each step
// go to $UG_SHOTS_DIR. The day's run is a one-level campaign of the test (the designer's list is data).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/meta/leaderboards/LeaderboardWindow.h"
#include "game/meta/leaderboards/LeaderboardsWindow_Element.h"
#include "game/meta/score/ScoreCollectionController.h"
#include "game/meta/score/WeeklyRunEndWindow.h"
#include "game/meta/timedruns/TimedRunController.h"
#include "game/meta/timedruns/WeeklyRunChallengeData.h"
#include "game/presentation/menu/MainMenuUIController.h"
#include "game/presentation/menu/timedruns/WeeklyRunSrartButton.h"
#include "game/presentation/ui/SceneLoader.h"
#include "tests/window/GameWindowFixture.h"
#include "tests/window/ScreenLayout.h"

namespace window_tests {
namespace {

const char* kCampaign = R"({"type": "CompainLevelsData_SO", "id": "test/Run", "CampaignName": "Test_Run", "levels": [
    {"levelAction": "campaigns/LoadLevel", "level": "levels/Crossroads"}]})";
const char* kDailyRun = R"({"type": "WeeklyRunChallengeData", "id": "test/Daily", "campaign": "test/Run",
    "GoodScore": 900, "BadScore": 300, "secondsToFinish": 600})";

class TimedRunWindowTest : public ::testing::Test, public GameWindowFixture {
protected:
    TimedRunWindowTest() : GameWindowFixture(kCampaign) {
        engine::ContentProblems problems;
        content.assets().LoadText(kDailyRun, "daily.json", &content, problems);
    }
    void ClickOn(const std::string& path) {
        Click(CentreOf(path));
        RunFrames(3);
    }
    std::string Screen() const {
        const auto* menu = game::MainMenuUIController::Instance;
        return menu && menu->current ? std::string(engine::EnumName(menu->current->type)) : "none";
    }
    game::LeaderboardWindow& Board(const std::string& path) const {
        return *Find(path)->GetComponent<game::LeaderboardWindow>();
    }
    // The scores of the player's own rows on a board (reference rows left out).
    static std::vector<std::string> PlayerScoresOf(const game::LeaderboardWindow& board) {
        std::vector<std::string> scores;
        for (const auto& child : board.el_holder->children())
            if (const auto* row = child->GetComponent<game::LeaderboardsWindow_Element>(); row && row->isPlayer)
                scores.push_back(row->score->text());
        return scores;
    }
    std::vector<std::string> PlayerScores(const std::string& path) const { return PlayerScoresOf(Board(path)); }
    bool WaitForBoard(const std::string& path) {
        return RunUntil([&] { return Board(path).isSetUpComplete; }, 10);
    }
};

TEST_F(TimedRunWindowTest, ADailyRunFromTheMenuToItsEndWindowAndOnTheBoards) {
    ASSERT_TRUE(OpenMenu());
    game::DailyRunController& daily = *game::DailyRunController::instance;
    daily.allRuns = {content.assets().Get<game::WeeklyRunChallengeData>("test/Daily")};
    daily.SetCurentRun();
    RunFrames(30);
    Shot("01-menu");

    ClickOn("Menu/Main/Buttons/TimedRuns");
    ASSERT_EQ(Screen(), "Modes");
    RunFrames(10);
    Shot("02-modes");

    ClickOn("Menu/Modes/Daily");
    ASSERT_EQ(Screen(), "DailyStart");
    ASSERT_TRUE(WaitForBoard("Menu/DailyStart/Board"));
    Shot("03-daily-start");

    ClickOn("Menu/DailyStart/Start");
    ASSERT_TRUE(RunUntil([&] { return game::GameProgressionController::Instance != nullptr; }, 10));
    ASSERT_TRUE(FinishStep());
    Shot("04-level");
    ASSERT_TRUE(WinLevel());

    game::WeeklyRunEndWindow* end = nullptr;
    ASSERT_TRUE(RunUntil([&] { return (end = world->FindObjectOfType<game::WeeklyRunEndWindow>()) != nullptr; }, 10));
    const int score = world->FindObjectOfType<game::ScoreCollectionController>(true)->GetFinalScore();
    ASSERT_GT(score, 0);
    ASSERT_TRUE(RunUntil([&] { return end->winText->gameObject().activeInHierarchy() && end->sendToLeaderboard; }, 10));
    RunFrames(150);  // the lines, one after another
    Shot("05-end-window");
    auto& endBoard = *end->leaderboardWindow;
    ASSERT_TRUE(RunUntil([&] { return endBoard.isSetUpComplete; }, 30)) << "the day's board after the upload";
    RunFrames(330);  // the achievement popup has gone
    Shot("06-end-window-board");
    EXPECT_EQ(PlayerScoresOf(endBoard), std::vector<std::string>{std::to_string(score)});
    // The window is taller than a landscape screen: it shrinks to fit, every part of it still on the screen.
    const engine::Vec2Int portrait = engine::ScreenSize(*world);
    Resize(1280, 720);
    RunFrames(5);
    ExpectNoOverlaps(*world, {end->gameObject().Path() + "/Panel/*"});
    Shot("06-end-window-landscape");
    Resize(portrait.x, portrait.y);
    RunFrames(5);

    // Continue, then the end screen's way back to the menu.
    ClickOn(end->closeButton->gameObject().Path());
    game::SceneLoader* toMenu = nullptr;
    for (game::SceneLoader* loader : world->FindObjectsOfType<game::SceneLoader>())
        if (loader->sceneName == "MainMenu" && loader->gameObject().activeInHierarchy()) toMenu = loader;
    ASSERT_NE(toMenu, nullptr);
    RunFrames(60);
    Shot("07-end-screen");
    ClickOn(toMenu->gameObject().Path());
    ASSERT_TRUE(RunUntil([&] { return Find("Menu/Main/Buttons/TimedRuns") != nullptr; }, 10));
    RunFrames(30);

    ClickOn("Menu/Main/Buttons/TimedRuns");
    RunFrames(10);
    const auto* button = Find("Menu/Modes/Daily")->GetComponent<game::WeeklyRunSrartButton>();
    EXPECT_FALSE(button->Button->interactable);
    EXPECT_GT(button->timeText->color.r, 0.8f);
    EXPECT_TRUE(Find("Menu/Modes/Weekly")->GetComponent<engine::Button>()->interactable);
    Shot("08-modes-after");

    ClickOn("Menu/Modes/Leaderboards");
    ASSERT_EQ(Screen(), "Leaderboards");
    ASSERT_TRUE(WaitForBoard("Menu/Leaderboards/GlobalBoard"));
    EXPECT_EQ(PlayerScores("Menu/Leaderboards/GlobalBoard"), std::vector<std::string>{std::to_string(score / 2)});
    RunFrames(30);
    Shot("09-leaderboards-global");
    ClickOn("Menu/Leaderboards/Daily");
    ASSERT_TRUE(WaitForBoard("Menu/Leaderboards/DailyBoard"));
    EXPECT_EQ(PlayerScores("Menu/Leaderboards/DailyBoard"), std::vector<std::string>{std::to_string(score)});
    RunFrames(30);
    Shot("10-leaderboards-daily");
}

}  // namespace
}  // namespace window_tests
