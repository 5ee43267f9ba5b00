// The wallet, the prices, the end-of-run rewards and the lifetime and phone statistics: their rules, their
// records across a restart, whole runs that change them, a game killed right after a run, and the play time
// the statistics window keeps current.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "engine/core/World.h"
#include "engine/present/Presentation.h"
#include "engine/ui/Text.h"
#include "game/foundation/profile/SaveLoadController.h"
#include "game/meta/statistics/MainStatisticsCollector.h"
#include "game/meta/statistics/MobileStatisticsController.h"
#include "game/meta/wallet/MainCurencyController.h"
#include "game/meta/wallet/RewardsController_SO.h"
#include "game/meta/wallet/ScalingCostData.h"
#include "game/run/endofrun/StatisticsController.h"
#include "tests/game/foundation/FoundationWorld.h"
#include "tests/game/meta/MetaRunFixture.h"

namespace meta_tests {
namespace {

using Type = game::MainCurencyController::CurencyType;

const char* kProfile = R"({"objects": [{"name": "Profile",
    "components": [{"type": "SaveLoadController", "mainMenuSceneName": "MainMenu"}],
    "children": [{"name": "Wallet", "components": [{"type": "MainCurencyController"}]},
                 {"name": "Statistics", "components": [{"type": "MainStatisticsCollector"}]},
                 {"name": "Mobile", "components": [{"type": "MobileStatisticsController"}]}]}]})";

class ProfileTest : public ::testing::Test {
protected:
    ProfileTest() { game.Scene("Boot", kProfile); }
    void Boot() {
        game.Load();
        game.Frame();
    }
    game::MainCurencyController& Wallet() { return *game::MainCurencyController::Instance; }

    foundation_tests::FoundationWorld game;
};

TEST_F(ProfileTest, TheWalletSaturatesNeverGoesBelowZeroAndStoresEveryChange) {
    Boot();
    std::vector<Type> changed;
    game::MainCurencyController::CurencyChanged.Add(*game.world->FindObjectOfType<game::SaveLoadController>(),
                                                    [&](Type t) { changed.push_back(t); });
    const auto bad = static_cast<Type>(7);
    const struct {
        const char* what;
        std::function<void()> change;
        int money, revives, boxes;
    } steps[] = {
        {"40 money", [&] { Wallet().AddCurency(40, Type::money); }, 40, 0, 0},
        {"2 boxes", [&] { Wallet().AddCurency(2, Type::itemBoxes); }, 40, 0, 2},
        {"more money than a record holds", [&] { Wallet().AddCurency(INT_MAX, Type::money); },
         game::kMaxStoredCount, 0, 2},
        {"more money still", [&] { Wallet().AddCurency(5, Type::money); }, game::kMaxStoredCount, 0, 2},
        {"more revive tokens than held", [&] { Wallet().RemoveCurency(3, Type::reviveTockens); },
         game::kMaxStoredCount, 0, 2},
        {"a currency that does not exist", [&] { Wallet().AddCurency(9, bad); }, game::kMaxStoredCount, 0, 2},
        {"one box spent", [&] { Wallet().RemoveCurency(1, Type::itemBoxes); }, game::kMaxStoredCount, 0, 1},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        EXPECT_EQ(Wallet().GetCurency(Type::money), step.money);
        EXPECT_EQ(Wallet().GetCurency(Type::reviveTockens), step.revives);
        EXPECT_EQ(Wallet().GetCurency(Type::itemBoxes), step.boxes);
    }
    EXPECT_EQ(changed.size(), 6u) << "every change but the one of no currency";
    EXPECT_EQ(Wallet().GetCurency(bad), -1);
    EXPECT_FALSE(Wallet().HasEnogh(0, bad));
    EXPECT_TRUE(Wallet().HasEnogh(1, Type::itemBoxes));
    EXPECT_FALSE(Wallet().HasEnogh(2, Type::itemBoxes));

    game.Frame();     // the write the changes asked for
    game.Relaunch();  // a killed game: nothing is saved at its end
    Boot();
    EXPECT_EQ(Wallet().MoneyCount, game::kMaxStoredCount);
    EXPECT_EQ(Wallet().ItemBoxesCount, 1);
}

TEST_F(ProfileTest, TheStatisticsWindowKeepsThePlayTimeCurrentWithAFrameEachSecond) {
    nlohmann::json scene = nlohmann::json::parse(kProfile);
    scene["objects"].push_back(nlohmann::json::parse(R"({"name": "Window",
        "components": [{"type": "StatisticsWindow", "totalPlayTime": "Window/Time"}],
        "children": [{"name": "Time", "components": [{"type": "Text"}]}]})"));
    game.Scene("Statistics", scene.dump());
    const engine::HeadlessPresentation present(*game.world);  // its drawing takes the redraw requests
    game.Load("Statistics");
    game.Frame();
    const engine::Text& shown = *game.world->Find("Window/Time")->GetComponent<engine::Text>();
    const game::MainStatisticsCollector& stats = *game::MainStatisticsCollector::Instance;
    EXPECT_EQ(shown.text(), stats.GetTimePlayed());

    // A still window: a driver may wait until the next second of play begins (a new profile's play time is
    // the process's), and the shown seconds turn on time.
    const auto untilNextSecond = [&] { return 1.0 - std::fmod(game.world->time().unscaledTime, 1.0); };
    for (const auto& [seconds, time] : {std::pair{0.5, "0:0:0"}, {5.0, "0:0:5"}}) {
        game.driver->RunAsWindow(seconds);  // ends half a second after a turn, the frames after a change over
        EXPECT_EQ(shown.text(), time);
        EXPECT_NEAR(game.world->SecondsUntilNextFrame(), untilNextSecond(), 1e-6) << time;
    }
}

TEST_F(ProfileTest, TheWinStreakCountsWinsUpAndLossesDownAndIsStoredAtOnce) {
    Boot();
    game::MainStatisticsCollector& stats = *game::MainStatisticsCollector::Instance;
    const struct {
        int from;
        bool won;
        int to;
    } cases[] = {{3, false, 0}, {0, false, -1}, {-1, false, -2}, {-2, true, 1}, {0, true, 1}, {4, true, 5}};
    for (const auto& c : cases) {
        stats.Winstreak = c.from;
        c.won ? stats.AddWinstreak() : stats.RemoveWinstreak();
        EXPECT_EQ(stats.Winstreak, c.to) << c.from << (c.won ? " and a win" : " and a loss");
    }
    EXPECT_EQ(game::MainStatisticsCollector::GetTimePlayed(90061), "1:1:1");
    game.Frame();
    game.Relaunch();
    Boot();
    EXPECT_EQ(game::MainStatisticsCollector::Instance->Winstreak, 5);
}

TEST_F(ProfileTest, ADailyLoginCountsOnANewLocalDateAtLeastSixHoursAfterTheLastOne) {
    Boot();
    game::MobileStatisticsController& mobile = *game::MobileStatisticsController::Instance;
    using engine::FromCalendar;
    const struct {
        const char* what;
        engine::DateTime last, now;
        bool counts;
    } cases[] = {
        {"a new profile on 1 January", engine::DateTime{}, FromCalendar(2026, 1, 1, 10), true},
        {"later the same day", FromCalendar(2026, 4, 10, 8), FromCalendar(2026, 4, 10, 22), false},
        {"3 hours later, past midnight", FromCalendar(2026, 4, 10, 23), FromCalendar(2026, 4, 11, 2), false},
        {"6 hours later, past midnight", FromCalendar(2026, 4, 10, 23), FromCalendar(2026, 4, 11, 5), true},
        {"a year later to the day", FromCalendar(2025, 4, 10, 12), FromCalendar(2026, 4, 10, 12), true},
        {"a clock set back", FromCalendar(2026, 4, 10, 12), FromCalendar(2026, 4, 2, 12), false},
    };
    for (const auto& c : cases) {
        mobile.lastLoginDate = c.last;
        mobile.loginDate = c.now;
        EXPECT_EQ(game::MobileStatisticsController::CanInvokeDailyLogin(), c.counts) << c.what;
        if (c.counts) {
            EXPECT_FALSE(game::MobileStatisticsController::CanInvokeDailyLogin()) << "once a launch";
        }
    }
}

TEST(PricesAndRewardsTest, AGrowingPriceFollowsItsTable) {
    game::ScalingCostData price;
    price.costList = {{10, 0}, {20, 1}};
    price.maxCost = 50;
    EXPECT_EQ(price.GetCost(0), 10);
    EXPECT_EQ(price.GetCost(1), 20);
    EXPECT_EQ(price.GetCost(2), 50);
    price.costList.clear();
    EXPECT_EQ(price.GetCost(0), 50) << "an empty table";
}

using Rewards = std::vector<std::pair<std::string, int>>;

Rewards EndOfRunRewards(const MetaRunFixture& f, bool weekly = false) {
    const auto* table = f.content.assets().Get<game::RewardsController_SO>("rewards/EndOfRun");
    Rewards rewards;
    for (const auto& r : table->GetEndOfRunRewards(nullptr, *game::StatisticsController::Instance, weekly))
        rewards.push_back({r.rewardData_SO->id, r.count});
    return rewards;
}

TEST(LifetimeStatisticsTest, WonAndLostRunsChangeTheStatisticsTheWalletAndTheRewardsKeptAcrossARestart) {
    MetaRunFixture f;
    f.Launch();
    ASSERT_TRUE(f.PlayRun([&](int) { f.WinLevel(); }));
    EXPECT_EQ(f.Streak(), 1);
    EXPECT_EQ(f.Money(), 120) << "Win's 50 as it unlocked, 2 x 5 a level at the end and the 60 counted again";
    EXPECT_EQ(EndOfRunRewards(f), (Rewards{{"rewards/MoneyPerLevel", 2}}))
        << "the test campaign has no entry";
    EXPECT_EQ(EndOfRunRewards(f, true), (Rewards{{"rewards/MoneyPerLevel", 2}, {"rewards/Money100", 1}}));
    const double played = game::MainStatisticsCollector::Instance->TotalSecondsPlayed();
    EXPECT_GT(played, 5);

    f.Quit();
    f.Launch();
    EXPECT_EQ(f.Streak(), 1);
    EXPECT_EQ(f.Money(), 120);
    EXPECT_GE(game::MainStatisticsCollector::Instance->timePlayed, played);
    ASSERT_TRUE(f.PlayRun([&](int) { f.LoseLevel(); }));
    EXPECT_EQ(f.Streak(), 0) << "the first loss after wins";
    EXPECT_TRUE(EndOfRunRewards(f).empty()) << "no level completed";

    f.Quit();
    f.LaunchChallenge("test/X");
    ASSERT_TRUE(f.PlayRun([&](int) { f.WinLevel(); }));
    EXPECT_EQ(EndOfRunRewards(f), (Rewards{{"rewards/Money80", 1}})) << "a won challenge";
    EXPECT_EQ(f.Streak(), 1);
}

TEST(LifetimeStatisticsTest, AGameKilledRightAfterARunKeepsItsStreakAndPlayTime) {
    GTEST_FLAG_SET(death_test_style, "fast");  // the child plays in this process's copy, on the same files
    MetaRunFixture f;
    EXPECT_EXIT(
        {
            f.Launch();
            f.PlayRun([&](int) { f.LoseLevel(); });
            // The end of the run has asked for a write: the frames until it is done, then the kill.
            f.RunUntil([] { return !game::SaveLoadController::Instance->requestedSaveWrite; }, 1);
            std::_Exit(f.Streak() == -1 ? 0 : 3);
        },
        ::testing::ExitedWithCode(0), "");
    f.Launch();
    EXPECT_EQ(f.Streak(), -1);
    EXPECT_GT(game::MainStatisticsCollector::Instance->timePlayed, 1);
}

}  // namespace
}  // namespace meta_tests
