// The local game-services client: the player signed in with an identifier that stays, achievements and boards
// that survive a restart and a kill at any moment of a write with no confirmed score lost, a board's best of the
// day, the week and all time, answers only on a later frame, nothing served before sign-in, and a board that
// cannot be read kept aside.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <thread>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/services/LocalGameServices.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::LeaderboardTimeSpan;

struct LocalServices {
    explicit LocalServices(const std::filesystem::path& folder,
                           engine::DateTime now = engine::FromCalendar(2026, 3, 4, 12, 0))
        : clock(std::make_shared<engine::ManualClock>(now)), services(folder, clock) {}

    void SignIn() {
        services.Authenticate([this](engine::SignInStatus s) { signedIn = s == engine::SignInStatus::Success; });
        services.DeliverAnswers();
    }
    bool Report(std::int64_t score, const std::string& board = "b") {
        std::optional<bool> done;
        services.ReportScore(score, board, [&](bool ok) { done = ok; });
        EXPECT_FALSE(done.has_value()) << "answered inside the call";
        services.DeliverAnswers();
        return done.value_or(false);
    }
    // The page's player score (none when the page has none), and whether the page succeeded.
    std::optional<std::int64_t> Best(LeaderboardTimeSpan span, bool* succeeded = nullptr,
                                     const std::string& board = "b") {
        std::optional<std::int64_t> best;
        services.LoadScores({board, engine::LeaderboardStart::PlayerCentered, 5, engine::LeaderboardCollection::Public,
                             span},
                            [&](const engine::LeaderboardPage* page) {
                                if (succeeded) *succeeded = page && page->Succeeded();
                                if (page && page->playerScore) best = page->playerScore->value;
                            });
        services.DeliverAnswers();
        return best;
    }

    std::shared_ptr<engine::ManualClock> clock;
    engine::LocalGameServices services;
    bool signedIn = false;
};

TEST(LocalGameServicesTest, ThePlayerAchievementsAndBoardsSurviveARestart) {
    testing_support::TempFolder folder;
    std::string id;
    {
        LocalServices local(folder.path());
        EXPECT_EQ(local.services.DisplayName(), "");
        local.SignIn();
        ASSERT_TRUE(local.signedIn);
        EXPECT_FALSE(local.services.DisplayName().empty());
        local.services.UnlockAchievement("first");
        local.services.UnlockAchievement("second");
        local.services.UnlockAchievement("first");
        EXPECT_TRUE(local.Report(120));
        // The names of the page's players: only the local player has one.
        local.services.LoadUsers({"someone-else"}, [&](const std::vector<engine::UserProfile>& p) {
            EXPECT_TRUE(p.empty());
        });
        local.services.LoadScores({"b", engine::LeaderboardStart::TopScores, 10, engine::LeaderboardCollection::Public,
                                   LeaderboardTimeSpan::AllTime},
                                  [&](const engine::LeaderboardPage* page) {
                                      ASSERT_TRUE(page && page->Succeeded());
                                      ASSERT_EQ(page->scores.size(), 1u);
                                      id = page->scores[0].userId;
                                      EXPECT_EQ(page->scores[0].rank, 1);
                                  });
        local.services.DeliverAnswers();
    }
    LocalServices again(folder.path());
    again.SignIn();
    EXPECT_EQ(again.services.UnlockedAchievements(), (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(again.Best(LeaderboardTimeSpan::AllTime), 120);
    std::vector<engine::UserProfile> profiles;
    again.services.LoadUsers({id}, [&](const std::vector<engine::UserProfile>& p) { profiles = p; });
    again.services.DeliverAnswers();
    ASSERT_EQ(profiles.size(), 1u);
    EXPECT_EQ(profiles[0].userId, id);  // the same player after the restart
    EXPECT_EQ(profiles[0].userName, again.services.DisplayName());
}

TEST(LocalGameServicesTest, ABoardServesTheBestOfTheDayTheWeekAndAllTime) {
    testing_support::TempFolder folder;
    // Wednesday 2026-03-04 12:00 UTC; the boards' days start at 07:00 UTC, their weeks on Monday.
    LocalServices local(folder.path());
    local.SignIn();
    EXPECT_EQ(local.Best(LeaderboardTimeSpan::AllTime), std::nullopt);  // nothing posted: no row
    local.Report(900);
    local.clock->Set(engine::FromCalendar(2026, 3, 5, 6, 59));  // still Wednesday on the boards' clock
    local.Report(400);
    EXPECT_EQ(local.Best(LeaderboardTimeSpan::Daily), 900);
    local.clock->Set(engine::FromCalendar(2026, 3, 5, 7, 0));  // Thursday
    EXPECT_EQ(local.Best(LeaderboardTimeSpan::Daily), std::nullopt);
    local.Report(300);
    EXPECT_EQ(local.Best(LeaderboardTimeSpan::Daily), 300);
    EXPECT_EQ(local.Best(LeaderboardTimeSpan::Weekly), 900);
    local.clock->Set(engine::FromCalendar(2026, 3, 9, 7, 0));  // the next Monday
    EXPECT_EQ(local.Best(LeaderboardTimeSpan::Weekly), std::nullopt);
    EXPECT_EQ(local.Best(LeaderboardTimeSpan::AllTime), 900);
    EXPECT_EQ(local.Best(LeaderboardTimeSpan::AllTime, nullptr, "other"), std::nullopt);
}

TEST(LocalGameServicesTest, NothingIsServedOrKeptBeforeTheSignIn) {
    testing_support::TempFolder folder;
    LocalServices local(folder.path());
    bool succeeded = true;
    EXPECT_EQ(local.Best(LeaderboardTimeSpan::AllTime, &succeeded), std::nullopt);
    EXPECT_FALSE(succeeded);
    EXPECT_FALSE(local.Report(50));
    local.services.UnlockAchievement("early");
    EXPECT_TRUE(local.services.UnlockedAchievements().empty());
}

TEST(LocalGameServicesTest, AFailedWriteIsReportedAndTheBoardKeepsWhatTheFileHolds) {
    testing_support::TempFolder folder;
    LocalServices local(folder.path());
    local.SignIn();
    ASSERT_TRUE(local.Report(100));
    local.services.store().beforeRenameHook = [] { return false; };
    engine::LogCapture log;
    EXPECT_FALSE(local.Report(500));
    EXPECT_EQ(local.Best(LeaderboardTimeSpan::AllTime), 100);
}

TEST(LocalGameServicesTest, AnUnreadableBoardIsKeptAsideAndStartsAfresh) {
    testing_support::TempFolder folder;
    folder.Write("gameservices.json", R"({"board.b": "[[1, oops", "board.c": "[[70, 0]]"})");
    engine::LogCapture log;
    LocalServices local(folder.path());
    local.SignIn();
    EXPECT_EQ(local.Best(LeaderboardTimeSpan::AllTime), std::nullopt);
    EXPECT_EQ(local.Best(LeaderboardTimeSpan::AllTime, nullptr, "c"), 70);
    ASSERT_TRUE(local.Report(10));
    EXPECT_EQ(local.services.store().GetString("board.b.unreadable"), std::optional<std::string>("[[1, oops"));
    ASSERT_FALSE(log.Lines().empty());
    EXPECT_NE(log.Lines()[0].message.find("board b"), std::string::npos);
}

// A child reports rising scores and tells the parent each one confirmed, until it is killed; the parent then
// opens the file: it reads, and its best is at least the last confirmed score.
TEST(LocalGameServicesTest, AKillAtAnyMomentOfAWriteLosesNoConfirmedScore) {
    testing_support::TempFolder folder;
    // Killed between the write of the temporary file and its rename, on the third report.
    testing_support::ChildResult stopped = testing_support::RunInChild([&] {
        LocalServices local(folder.path());
        local.SignIn();
        local.Report(10);
        local.Report(20);
        local.services.store().beforeRenameHook = [] {
            ::_exit(7);
            return true;
        };
        local.Report(30);
        return 0;
    });
    ASSERT_TRUE(stopped.exited);
    ASSERT_EQ(stopped.code, 7);
    {
        LocalServices after(folder.path());
        after.SignIn();
        EXPECT_EQ(after.Best(LeaderboardTimeSpan::AllTime), 20);
    }
    // Killed with SIGKILL at moments the test does not choose.
    for (int round = 0; round < 4; ++round) {
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        const std::int64_t base = 1000 * (round + 1);
        testing_support::Child child([&] {
            ::close(pipeFds[0]);
            LocalServices local(folder.path());
            local.SignIn();
            for (std::int64_t score = base + 1;; ++score)
                if (local.Report(score) && ::write(pipeFds[1], &score, sizeof score) != sizeof score) return 1;
        });
        ::close(pipeFds[1]);
        // The kill comes a while after the child's first confirmed report (a loaded machine may take long to
        // start it), so that every round kills a child in the middle of its writes.
        std::int64_t confirmed = 0, score = 0;
        if (::read(pipeFds[0], &score, sizeof score) == sizeof score) confirmed = score;
        std::this_thread::sleep_for(std::chrono::milliseconds(30 + 25 * round));
        child.Kill();
        child.Wait();
        while (::read(pipeFds[0], &score, sizeof score) == sizeof score) confirmed = score;
        ::close(pipeFds[0]);
        ASSERT_GT(confirmed, base) << "the child confirmed nothing in round " << round;
        LocalServices after(folder.path());
        after.SignIn();
        const std::optional<std::int64_t> best = after.Best(LeaderboardTimeSpan::AllTime);
        ASSERT_TRUE(best.has_value()) << "round " << round;
        EXPECT_GE(*best, confirmed) << "round " << round;
        EXPECT_LE(*best, confirmed + 1) << "round " << round;
    }
}

}  // namespace
