// The weekly and daily runs in the shipped menu, over the game's local game services: the modes screen counts
// down to each mode's next period, a mode's button names the period's run in the run-start agent and opens
// its start window with the period's run and its board, its start button starts the run in the level scene,
// and after the attempt that mode's button is greyed with its countdown red, the other mode stays open, and a
// start asked for in spite of the grey button is refused. A week whose run is a challenge names the challenge
// and starts it on the run's campaign. A start window belongs to the mode of its board, and to none on the
// global board.
#include <gtest/gtest.h>

#include <string>

#include "engine/services/LocalGameServices.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/foundation/localization/MainLocalizationController.h"
#include "game/meta/leaderboards/LeaderboardWindow.h"
#include "game/meta/runstart/RunStartDataAgent.h"
#include "game/meta/timedruns/TimedRunController.h"
#include "game/meta/timedruns/TimedRunTimers.h"
#include "game/meta/timedruns/WeeklyRunChallengeData.h"
#include "game/presentation/darkness/DarknessController.h"
#include "game/presentation/menu/timedruns/WeeklyRunSrartButton.h"
#include "game/presentation/menu/timedruns/WeeklyRunStartWindow.h"
#include "game/run/campaign/CompainLevelsData_SO.h"
#include "game/run/challenges/ChallengeRunController.h"
#include "game/run/challenges/ChallengeRunData.h"
#include "tests/game/presentation/menu/MenuFixture.h"

namespace presentation_tests {
namespace {

class TimedRunMenuTest : public testing::Test {
protected:
    TimedRunMenuTest() {
        UseServicesAt(f.launchTime);
        f.Launch();
    }
    void UseServicesAt(engine::DateTime at) {
        f.gameServices = std::make_shared<engine::LocalGameServices>(f.folder.path() / "services",
                                                                     std::make_shared<engine::ManualClock>(at));
    }
    game::WeeklyRunSrartButton& StartButton(const std::string& path) const {
        return *f.Find(path)->GetComponent<game::WeeklyRunSrartButton>();
    }
    bool Open(const std::string& path) const { return StartButton(path).Button->interactable; }
    std::string Countdown(const std::string& path) const { return StartButton(path).timeText->text(); }
    bool Red(const std::string& path) const { return StartButton(path).timeText->color.r > 0.8f; }

    MenuFixture f;
};

TEST_F(TimedRunMenuTest, ADailyRunIsStartedFromTheMenuOnceAndItsButtonGreysWithItsCountdown) {
    f.Click("Menu/Main/Buttons/TimedRuns");
    ASSERT_EQ(f.Screen(), "Modes");
    f.Frames(2);
    // Saturday 09:30 UTC is 02:30 on the game clock: the day ends in 21:30, the week on Monday.
    EXPECT_EQ(Countdown("Menu/Modes/Daily"), "21:30:0");
    EXPECT_EQ(Countdown("Menu/Modes/Weekly"), "1:21:30:0");
    EXPECT_TRUE(Open("Menu/Modes/Daily"));
    EXPECT_FALSE(Red("Menu/Modes/Daily"));

    // The run-start agent (of the flow that starts runs through the preparation) is told the day's run.
    const auto* agent = f.world->CreateObject("Agent")->AddComponent<game::RunStartDataAgent>();
    f.Frames(1);
    f.Click("Menu/Modes/Daily");
    ASSERT_EQ(f.Screen(), "DailyStart");
    EXPECT_EQ(agent->runType, game::RunStartDataAgent::RunType::daily);
    game::ChallengeRunData* challenge = nullptr;
    game::CompainLevelsData_SO* campaign = nullptr;
    game::DailyRunController::instance->curentRun->GetChallengeAndCampaign(challenge, campaign);
    EXPECT_EQ(agent->campaign.Get(), campaign);
    auto* board = f.Find("Menu/DailyStart/Board")->GetComponent<game::LeaderboardWindow>();
    ASSERT_TRUE(f.driver->RunUntil([&] { return board->isSetUpComplete; }, 10)) << "the day's board, signed in";
    EXPECT_TRUE(f.Find("Menu/DailyStart/Mode")->activeSelf());
    EXPECT_FALSE(f.Find("Menu/DailyStart/Mode")->GetComponent<engine::Text>()->text().empty());

    f.Click("Menu/DailyStart/Start");
    ASSERT_TRUE(f.driver->RunUntil([&] { return f.SceneName() == "Level"; }, 10));
    EXPECT_EQ(game::TimedRunController::Playing(), game::DailyRunController::instance);

    f.Relaunch();
    f.Click("Menu/Main/Buttons/TimedRuns");
    f.Frames(2);
    EXPECT_FALSE(Open("Menu/Modes/Daily"));
    EXPECT_TRUE(Red("Menu/Modes/Daily"));
    EXPECT_TRUE(Open("Menu/Modes/Weekly"));
    EXPECT_FALSE(Red("Menu/Modes/Weekly"));
    EXPECT_FALSE(StartButton("Menu/DailyStart/Start").OnClick()) << "the day's run was attempted";
    f.Frames(3);
    EXPECT_EQ(f.SceneName(), "MainMenu");
}

TEST_F(TimedRunMenuTest, AWeekWhoseRunIsAChallengeStartsThatChallengeOnTheRunsCampaign) {
    // The first week from the launch whose run is a challenge; the shipped list has one.
    const game::WeeklyRunController& weekly = *game::WeeklyRunController::instance;
    std::string challenge, campaign;
    for (int week = 0; week < 60 && challenge.empty(); ++week) {
        const engine::DateTime at = f.launchTime.AddHours(24 * 7 * week);
        const game::WeeklyRunChallengeData* run = weekly.RunOfPeriod(weekly.Timer()->PeriodId(at));
        if (!run || !run->challenge) continue;
        game::ChallengeRunData* itsChallenge = nullptr;
        game::CompainLevelsData_SO* itsCampaign = nullptr;
        run->GetChallengeAndCampaign(itsChallenge, itsCampaign);
        challenge = itsChallenge->Name;
        campaign = itsCampaign ? itsCampaign->id : "";
        f.launchTime = at;
    }
    ASSERT_FALSE(challenge.empty()) << "no week of a year plays a challenge";
    ASSERT_FALSE(campaign.empty());
    UseServicesAt(f.launchTime);
    f.Relaunch();

    f.Click("Menu/Main/Buttons/TimedRuns");
    f.Frames(2);
    f.Click("Menu/Modes/Weekly");
    ASSERT_EQ(f.Screen(), "WeeklyStart");
    EXPECT_EQ(f.Find("Menu/WeeklyStart/Mode")->GetComponent<engine::Text>()->text(),
              game::MainLocalizationController::GetString("challenge_name_" + challenge));

    f.Click("Menu/WeeklyStart/Start");
    ASSERT_TRUE(f.driver->RunUntil([&] { return f.SceneName() == "Level"; }, 10));
    EXPECT_EQ(game::TimedRunController::Playing(), game::WeeklyRunController::instance);
    const auto* registry = f.content.assets().Get<game::ChallengeRunController>("challenges/Registry");
    ASSERT_NE(registry, nullptr);
    ASSERT_NE(registry->CurentChallenge, nullptr);
    EXPECT_EQ(registry->CurentChallenge->Name, challenge);
    ASSERT_TRUE(registry->default_compain);
    EXPECT_EQ(registry->default_compain->id, campaign);
    EXPECT_TRUE(f.driver->RunUntil(
        [&] { return f.world->FindObjectOfType<game::DarknessController>() != nullptr; }, 10))
        << "the challenge's own set-up ran";
}

TEST_F(TimedRunMenuTest, AStartWindowShowsTheRunOfItsBoardsModeAndNoneOnTheGlobalBoard) {
    auto window = [&](const std::string& path) { return f.Find(path)->GetComponent<game::WeeklyRunStartWindow>(); };
    EXPECT_EQ(window("Menu/DailyStart")->Mode(), game::DailyRunController::instance);
    EXPECT_EQ(window("Menu/WeeklyStart")->Mode(), game::WeeklyRunController::instance);

    // The global board has no period and no run: its window leaves its mode text as it was.
    engine::GameObject* global = f.world->CreateObject("GlobalStart");
    auto* modeText = f.world->CreateObject("Mode")->AddComponent<engine::Text>();
    modeText->gameObject().SetActive(false);
    auto* globalWindow = global->AddComponent<game::WeeklyRunStartWindow>();
    globalWindow->LeaderboardType = game::LeaderboardType::globalRank;
    globalWindow->modeText = modeText;
    globalWindow->ContinueGameButton = window("Menu/DailyStart")->ContinueGameButton;  // names the runs
    f.Frames(2);
    EXPECT_EQ(globalWindow->Mode(), nullptr);
    EXPECT_FALSE(modeText->gameObject().activeSelf());
    EXPECT_TRUE(modeText->text().empty());
}

}  // namespace
}  // namespace presentation_tests
