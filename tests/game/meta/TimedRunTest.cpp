// Weekly and daily runs started as the menu starts them and played headless: the period's run, its random
// streams and its first board the same on two profiles; the attempt recorded before the level scene loads, so
// a run left early counts and cannot be continued, and a second attempt of the period refused while the other
// mode stays open; the score lines set by what happened in the run, the end window that knows whether the run
// was won, the daily time limit for a daily run, and the score posted to the period's board and to the global
// total (half of a daily score) over the scripted game services, at once or at a sign-in after the run.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/services/ScriptedGameServices.h"
#include "game/foundation/profile/SaveLoadController.h"
#include "game/foundation/random/GameRandom.h"
#include "game/foundation/runsave/CheatRunMark.h"
#include "game/foundation/runsave/GameLevelSaveLoadController.h"
#include "game/generation/driver/LevelMapText.h"
#include "game/meta/score/ScoreBehaviours.h"
#include "game/meta/score/ScoreCollectionController.h"
#include "game/meta/score/WeeklyRunEndWindow.h"
#include "game/meta/services/GameServicesController.h"
#include "game/meta/services/GameServicesLeaderBoardsController.h"
#include "game/meta/timedruns/TimedRunController.h"
#include "game/meta/timedruns/WeeklyRunChallengeData.h"
#include "game/run/campaign/CompainLevelsData_SO.h"
#include "game/run/endofrun/StatisticsController.h"
#include "tests/game/meta/MetaRunFixture.h"
#include "tests/game/tools/DeveloperToolsFixture.h"

namespace meta_tests {
namespace {

using game::ScoreEntryType;
using Board = game::GameServicesLeaderBoardsController;

game::TimedRunController* Mode(bool weekly) {
    return weekly ? static_cast<game::TimedRunController*>(game::WeeklyRunController::instance)
                  : static_cast<game::TimedRunController*>(game::DailyRunController::instance);
}

// The shipped game with the scripted game services. A timed run is begun where the menu begins it; with
// `testCampaign` the test campaign is played in place of the period's (the score does not depend on it).
class TimedRunFixture : public MetaRunFixture {
public:
    explicit TimedRunFixture(engine::Content::Developer developer = engine::Content::Developer::Leave)
        : MetaRunFixture(false, developer) {
        gameServices = services;
    }

    // Launches the game and begins the mode's run; false when the attempt was refused.
    bool LaunchTimed(bool weekly, bool testCampaign = true) {
        bool begun = false;
        Launch([&] {
            game::CompainLevelsData_SO* campaign = nullptr;
            game::ChallengeRunData* challenge = nullptr;
            begun = Mode(weekly)->BeginAttempt(campaign, challenge);
            if (!begun) return;
            GameRandomState(levelGen, itemPooling);
            Challenges().OnChallengeRunStart(challenge);
            Challenges().default_compain.Set(
                testCampaign ? content.assets().Get<game::CompainLevelsData_SO>("test/Run") : campaign);
        });
        return begun;
    }
    static void GameRandomState(engine::RandomState& level, engine::RandomState& items) {
        game::GameRandom::TryFindState(game::GameRandom::RandomType::levelGen, level);
        game::GameRandom::TryFindState(game::GameRandom::RandomType::itemPooling, items);
    }
    game::ScoreCollectionController& Collector() const {
        return *world->FindObjectOfType<game::ScoreCollectionController>(true);
    }
    int Stack(ScoreEntryType type) const { return Collector().GetScoreData(type)->CurentStack; }
    game::WeeklyRunEndWindow* EndWindow() const { return world->FindObjectOfType<game::WeeklyRunEndWindow>(); }
    bool Shown(const engine::Ref<engine::Text>& text) const { return text && text->gameObject().activeInHierarchy(); }

    std::shared_ptr<engine::ScriptedGameServices> services = std::make_shared<engine::ScriptedGameServices>();
    engine::RandomState levelGen, itemPooling;
};

TEST(TimedRunTest, APeriodGivesTheSameRunStreamsAndFirstBoardOnTwoProfiles) {
    std::string boards[2];
    engine::RandomState states[2][2];
    std::string runs[2];
    for (int profile = 0; profile < 2; ++profile) {
        TimedRunFixture f;
        ASSERT_TRUE(f.LaunchTimed(false, false));
        ASSERT_TRUE(f.FinishTransition());
        ASSERT_TRUE(f.Hub().LevelMap);
        boards[profile] = game::LevelMapText(*f.Hub().LevelMap);
        states[profile][0] = f.levelGen;
        states[profile][1] = f.itemPooling;
        runs[profile] = Mode(false)->curentRun->id;
        // Both streams start from the day's id: level generation from it, item pools from it - 3.
        const int day = Mode(false)->PeriodId();
        EXPECT_EQ(f.levelGen, engine::Random(static_cast<std::uint32_t>(day)).GetState());
        EXPECT_EQ(f.itemPooling, engine::Random(static_cast<std::uint32_t>(day - 3)).GetState());
        f.GameRandomState(f.levelGen, f.itemPooling);  // the first profile's run moves the streams on
    }
    EXPECT_EQ(runs[0], runs[1]);
    EXPECT_EQ(states[0][0], states[1][0]);
    EXPECT_EQ(states[0][1], states[1][1]);
    EXPECT_EQ(boards[0], boards[1]);
}

TEST(TimedRunTest, AnAttemptCountsFromItsStartAndTheRunLeftEarlyCannotBeContinued) {
    TimedRunFixture f;
    ASSERT_TRUE(f.LaunchTimed(false));
    ASSERT_TRUE(f.FinishTransition());
    EXPECT_FALSE(f.world->FindObjectOfType<game::GameLevelSaveLoadController>(true)->HasSaveData());
    f.Quit();  // left in its first level

    EXPECT_FALSE(f.LaunchTimed(false)) << "the day's run was attempted";
    EXPECT_TRUE(Mode(false)->IsAttmptedThisWeek());
    EXPECT_FALSE(Mode(true)->IsAttmptedThisWeek());
    EXPECT_EQ(game::TimedRunController::Playing(), nullptr);
    EXPECT_EQ(f.world->FindObjectOfType<game::WeeklyRunEndWindow>(true), nullptr);
    f.Quit();

    EXPECT_TRUE(f.LaunchTimed(true)) << "the week's run is still open";
    f.Quit();
    f.launchTime = f.launchTime.AddHours(24);  // the next day
    EXPECT_TRUE(f.LaunchTimed(false));
}

// A won daily run without a heart lost or an item taken: every bonus line counts, the fast finish against the
// daily run's own limit; the end window says it was won and posts the score to the daily board and half of it
// to the global total.
TEST(TimedRunTest, AWonDailyRunIsScoredWithItsOwnLimitAndPostedToTheDailyAndGlobalBoards) {
    TimedRunFixture f;
    ASSERT_TRUE(f.LaunchTimed(false));
    const game::WeeklyRunChallengeData* daily = Mode(false)->curentRun;
    const game::WeeklyRunChallengeData* weekly = Mode(true)->curentRun;
    ASSERT_NE(daily->secondsToFinish, weekly->secondsToFinish) << "the limits must tell the modes apart";
    ASSERT_TRUE(f.PlayRun([&](int) { f.WinLevel(); }));
    ASSERT_TRUE(f.RunUntil([&] { return f.EndWindow() != nullptr; }, 5));
    game::WeeklyRunEndWindow& window = *f.EndWindow();
    ASSERT_TRUE(f.RunUntil([&] { return window.sendToLeaderboard; }, 5));

    EXPECT_TRUE(f.Shown(window.winText));
    EXPECT_FALSE(f.Shown(window.failText));
    EXPECT_EQ(f.Stack(ScoreEntryType::RunWin), 1);
    EXPECT_GT(f.Stack(ScoreEntryType::RoomUnlock), 0);
    EXPECT_EQ(f.Stack(ScoreEntryType::NoDamageBonus), 1);
    EXPECT_EQ(f.Stack(ScoreEntryType::NoItemBonus), 1);
    const double played = game::StatisticsController::Instance->gameTimePlayed;
    EXPECT_EQ(f.Collector().GetScoreData(ScoreEntryType::FastClear)->Value,
              static_cast<int>(std::nearbyint(daily->secondsToFinish - played)));

    const int score = f.Collector().GetFinalScore();
    ASSERT_TRUE(f.RunUntil([&] { return f.services->reported.size() == 2; }, 5));
    EXPECT_EQ(f.services->reported, (std::vector<std::pair<std::string, std::int64_t>>{
                                        {Board::dailyBoardId, score}, {Board::globalBoardId, score / 2}}));
    // After the upload the daily board opens around the player, with the player's place.
    ASSERT_TRUE(f.RunUntil([&] { return f.Shown(window.globalRankText); }, 5));
    EXPECT_EQ(window.globalRankText->text(), "#1");
}

// Signed out when the run ends, the end window posts nothing; the player's own sign-in later posts the score
// then, once, to the period's board and to the global total.
TEST(TimedRunTest, AScoreWaitsForASignInAfterTheRunAndIsPostedOnce) {
    TimedRunFixture f;
    f.services->signIns = {engine::SignInStatus::InternalError};  // the automatic sign-in at launch fails
    ASSERT_TRUE(f.LaunchTimed(true));
    ASSERT_TRUE(f.PlayRun([&](int) { f.WinLevel(); }));
    ASSERT_TRUE(f.RunUntil([&] { return f.EndWindow() != nullptr; }, 5));
    game::WeeklyRunEndWindow& window = *f.EndWindow();
    ASSERT_TRUE(f.RunUntil([&] { return f.Shown(window.finalScore); }, 5));
    f.RunUntil([] { return false; }, 1);
    EXPECT_FALSE(window.sendToLeaderboard);
    EXPECT_TRUE(f.services->reported.empty());

    game::GameServicesController::Instance->Request_ManualLogIn();
    ASSERT_TRUE(f.RunUntil([&] { return f.services->reported.size() == 2; }, 5));
    const int score = f.Collector().GetFinalScore();
    EXPECT_EQ(f.services->reported, (std::vector<std::pair<std::string, std::int64_t>>{
                                        {Board::weeklyBoardId, score}, {Board::globalBoardId, score}}));
    // A second sign-in posts nothing more.
    game::GameServicesController::Instance->Request_ManualLogIn();
    f.RunUntil([] { return false; }, 2);
    EXPECT_EQ(f.services->reported.size(), 2u);
}

// A developer build's daily run in which a developer command was used ends as any run does, and posts nothing:
// neither to the daily board nor to the global total.
TEST(TimedRunTest, ADeveloperBuildsCheatRunPostsNoScore) {
    TimedRunFixture f(engine::Content::Developer::Include);
    ASSERT_TRUE(f.LaunchTimed(false));
    tools_tests::PressKey(f, engine::Key::F3);  // 50 gold
    ASSERT_TRUE(game::CheatRunMark::IsCheatRun());
    ASSERT_TRUE(f.PlayRun([&](int) { f.WinLevel(); }));
    ASSERT_TRUE(f.RunUntil([&] { return f.EndWindow() != nullptr; }, 5));
    game::WeeklyRunEndWindow& window = *f.EndWindow();
    ASSERT_TRUE(f.RunUntil([&] { return window.sendToLeaderboard; }, 5));
    EXPECT_TRUE(f.Shown(window.winText));
    EXPECT_GT(f.Collector().GetFinalScore(), 0);
    f.RunUntil([] { return false; }, 3);
    EXPECT_TRUE(f.services->reported.empty());
}

// What the run does to the lines: a heart lost ends the no-damage bonus, an item other than the pickaxe the
// no-item bonus, and a lost run scores no win and says so; a weekly score goes to the weekly board whole.
TEST(TimedRunTest, ALostWeeklyRunLosesItsBonusesAndPostsToTheWeeklyBoard) {
    TimedRunFixture f;
    ASSERT_TRUE(f.LaunchTimed(true));
    ASSERT_TRUE(f.FinishTransition());
    f.SelectItem("Pickaxe");
    f.Dig(*f.Diggable(true));
    EXPECT_EQ(f.Stack(ScoreEntryType::RoomUnlock), 1);
    f.GiveItem("items/Bomb");
    EXPECT_EQ(f.Stack(ScoreEntryType::NoItemBonus), 0);
    EXPECT_EQ(f.Stack(ScoreEntryType::NoDamageBonus), 1);
    f.LoseLevel();
    ASSERT_TRUE(f.RunUntil([&] { return f.EndWindow() != nullptr; }, 10));
    game::WeeklyRunEndWindow& window = *f.EndWindow();
    EXPECT_FALSE(f.Shown(window.winText));
    EXPECT_TRUE(f.Shown(window.failText));
    EXPECT_EQ(f.Stack(ScoreEntryType::RunWin), 0);
    EXPECT_EQ(f.Stack(ScoreEntryType::NoDamageBonus), 0);
    EXPECT_EQ(f.Collector().GetScoreData(ScoreEntryType::FastClear)->Points(), 0);
    const int score = f.Collector().GetFinalScore();
    ASSERT_TRUE(f.RunUntil([&] { return f.services->reported.size() == 2; }, 5));
    EXPECT_EQ(f.services->reported, (std::vector<std::pair<std::string, std::int64_t>>{
                                        {Board::weeklyBoardId, score}, {Board::globalBoardId, score}}));
}

// The fast finish over a table of times (the rest rounded to the nearest integer, ties to even; at the limit a
// line of 0 points that still counts as positive; past it nothing), and the final score as the sum of the
// lines with a positive stack.
TEST(TimedRunTest, TheFastFinishAndTheFinalScoreFollowTheScoreRules) {
    struct Case {
        double seconds, limit;
        int value, stack;
        bool positive;
    } const cases[] = {{610.5, 900, 290, 1, true}, {611.5, 900, 288, 1, true}, {899.6, 900, 0, 1, true},
                       {900, 900, 0, 1, true},     {900.5, 900, 0, 0, false},  {0, 600, 600, 1, true}};
    for (const Case& c : cases) {
        game::ScoreEntryData line;
        game::ScoreBehaviour_FastFinish::Score(line, c.seconds, c.limit);
        EXPECT_EQ(line.Value, c.value) << c.seconds << " of " << c.limit;
        EXPECT_EQ(line.CurentStack, c.stack) << c.seconds << " of " << c.limit;
        EXPECT_EQ(line.positive, c.positive) << c.seconds << " of " << c.limit;
    }

    // value, stack: a win, 23 rooms, 4 full combos, the fast finish above, the no-damage bonus lost, the
    // no-item bonus kept, and a line whose stack went below zero.
    const std::pair<int, int> lines[] = {{500, 1}, {10, 23}, {25, 4}, {290, 1}, {300, 0}, {200, 1}, {50, -2}};
    std::vector<game::ScoreEntryData> data(std::size(lines));
    game::ScoreCollectionController collector;
    for (size_t i = 0; i < data.size(); ++i) {
        data[i].Value = lines[i].first;
        data[i].CurentStack = lines[i].second;
        collector.ScoreEntryDatas.emplace_back(&data[i]);
    }
    EXPECT_EQ(collector.GetFinalScore(), 1320);
}

}  // namespace
}  // namespace meta_tests
