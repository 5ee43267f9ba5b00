// The game-services adapter over the scripted client: sign-in (automatic and the player's own, both heard),
// achievements forwarded once signed in and only when the translator knows them, pages of the leaderboard
// source (partial profile lists, an empty board, stale data, failure codes, no page at all), answers held back
// and released in any order, the player's own row found by id, posting (never from a run marked by a cheat), and the global score's increments and
// rank.
#include <gtest/gtest.h>

#include <vector>

#include "game/foundation/runsave/CheatRunMark.h"
#include "game/meta/achievements/AchievementsController.h"
#include "game/meta/achievements/Achievment.h"
#include "game/meta/services/Achivement_GameService_Translator.h"
#include "game/meta/services/GameServicesGlobalLeaderboardsController.h"
#include "game/meta/services/GlobalScoreController.h"
#include "tests/game/meta/ServicesFixture.h"

namespace meta_tests {
namespace {

using engine::LeaderboardScore;
using engine::ResponseStatus;
using game::GameServicesController;
using game::LeaderboardType;
using Row = game::LeaderBoardsDataController::LeaderBoardData;

const char* kDaily = game::GameServicesLeaderBoardsController::dailyBoardId;
const char* kWeekly = game::GameServicesLeaderBoardsController::weeklyBoardId;
const char* kGlobal = game::GameServicesLeaderBoardsController::globalBoardId;

// What the source announced while this lives.
struct Heard {
    explicit Heard(game::LeaderBoardsDataController& s) : source(s) {
        ids[0] = source.OnLeaderboardDataAvailable.Add([this](LeaderboardType t) { available.push_back(t); });
        ids[1] = source.OnLeaderboardDownloadFailed.Add([this](LeaderboardType t) { failed.push_back(t); });
        ids[2] = source.OnLeaderboarUploadFinish.Add([this](int score) { uploads.push_back(score); });
    }
    ~Heard() {
        source.OnLeaderboardDataAvailable.Remove(ids[0]);
        source.OnLeaderboardDownloadFailed.Remove(ids[1]);
        source.OnLeaderboarUploadFinish.Remove(ids[2]);
    }
    game::LeaderBoardsDataController& source;
    engine::ListenerId ids[3] = {};
    std::vector<LeaderboardType> available, failed;
    std::vector<int> uploads;
};

std::vector<std::string> Names(const std::vector<Row>& rows) {
    std::vector<std::string> names;
    for (const Row& row : rows) names.push_back(row.displayName);
    return names;
}

void Download(ServicesFixture& f, LeaderboardType type, int rows = 10,
              engine::LeaderboardStart start = engine::LeaderboardStart::TopScores) {
    f.Source().DownloadScores(type, start, rows, engine::LeaderboardTimeSpan::AllTime);
}

TEST(GameServicesAdapterTest, BothSignInsAreHeardAndSetTheSignedInState) {
    ServicesFixture f(false);
    std::vector<bool> heard;
    GameServicesController::GameServicesEnabledEvent.Add(*f.world->Find("UI"), [&](bool on) { heard.push_back(on); });
    EXPECT_FALSE(f.Controller().gameServicesEnabled);
    EXPECT_EQ(f.services->activations, 1);
    // Signed out, nothing reaches the client and nothing is posted.
    EXPECT_FALSE(f.Source().AddToLeaderboards(100, LeaderboardType::daily));
    Download(f, LeaderboardType::daily);
    f.Frame(2);
    EXPECT_TRUE(f.services->pageRequests.empty());
    EXPECT_TRUE(f.services->reported.empty());
    // The player's own sign-in: refused, then accepted; both raise the event.
    f.services->signIns = {engine::SignInStatus::InternalError};
    f.Controller().Request_ManualLogIn();
    f.Frame();
    f.Controller().Request_ManualLogIn();
    f.Frame();
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));
    EXPECT_TRUE(f.Controller().gameServicesEnabled);
    EXPECT_EQ(f.services->manualSignInRequests, 2);
    EXPECT_TRUE(f.Source().AddToLeaderboards(100, LeaderboardType::daily));
}

TEST(GameServicesAdapterTest, NewUnlocksAreForwardedWhenSignedInAndKnownToTheTranslator) {
    auto* registry = static_cast<game::AchievementsController*>(nullptr);
    ServicesFixture f;
    registry = f.Controller().AchievementsController.Get();
    ASSERT_NE(registry, nullptr);
    auto& translator = *f.Controller().ach_translator.Get();
    game::Achievment* known = translator.translator.at(0).achievment.Get();
    game::Achievment* unknown = translator.translator.at(1).achievment.Get();
    translator.translator.erase(translator.translator.begin() + 1);
    registry->OnNewAchievmentUnlocked.Invoke(*known);
    registry->OnNewAchievmentUnlocked.Invoke(*unknown);
    EXPECT_EQ(f.services->unlocked, (std::vector<std::string>{translator.translator[0].id}));
    f.Controller().gameServicesEnabled = false;  // signed out
    registry->OnNewAchievmentUnlocked.Invoke(*known);
    EXPECT_EQ(f.services->unlocked.size(), 1u);
    std::string id;
    EXPECT_FALSE(translator.TryGetAchId_GameServices(unknown, id));
    EXPECT_EQ(id, "");
}

TEST(GameServicesAdapterTest, APageEndsInRowsOrInAFailureNeverInAnEmptyBoardByMistake) {
    const struct {
        const char* name;
        engine::ScriptedGameServices::PageOutcome outcome;
        size_t boardRows;
        std::optional<size_t> profileLimit;
        std::vector<std::string> names;  // empty with `failed`
        bool failed;
    } cases[] = {
        {"fresh", {}, 3, std::nullopt, {"Ann", "Ben", "Cid"}, false},
        {"stale data still shows", {ResponseStatus::SuccessWithStaleData}, 2, std::nullopt, {"Ann", "Ben"}, false},
        {"names of three of five rows", {}, 5, 3, {"Ann", "Ben", "Cid", "", ""}, false},
        {"a board without scores", {}, 0, std::nullopt, {}, false},
        {"timeout", {ResponseStatus::Timeout}, 3, std::nullopt, {}, true},
        {"network", {ResponseStatus::NetworkError}, 3, std::nullopt, {}, true},
        {"not authorized", {ResponseStatus::NotAuthorized}, 3, std::nullopt, {}, true},
        {"invalid", {ResponseStatus::Success, false}, 3, std::nullopt, {}, true},
        {"no page at all", {ResponseStatus::Success, true, true}, 3, std::nullopt, {}, true},
    };
    const char* players[] = {"Ann", "Ben", "Cid", "Dot", "Eve"};
    ServicesFixture f;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Heard heard(f.Source());
        f.services->boards.clear();
        f.services->profileRequests = 0;
        for (size_t i = 0; i < c.boardRows; ++i) {
            f.services->boards[kDaily].push_back({players[i], static_cast<int>(500 - i * 100), static_cast<int>(i + 1)});
            f.services->userNames[players[i]] = players[i];
        }
        f.services->profileLimit = c.profileLimit;
        f.services->pages = {c.outcome};
        Download(f, LeaderboardType::daily);
        f.Frame(3);
        EXPECT_EQ(Names(f.Source().GetAllLeaderboardData(LeaderboardType::daily)), c.names);
        EXPECT_EQ(heard.available, c.failed ? std::vector<LeaderboardType>{}
                                            : std::vector<LeaderboardType>{LeaderboardType::daily});
        EXPECT_EQ(heard.failed, c.failed ? std::vector<LeaderboardType>{LeaderboardType::daily}
                                         : std::vector<LeaderboardType>{});
        EXPECT_EQ(f.Source().LeaderBoardAvailable(LeaderboardType::daily), !c.failed);
        EXPECT_EQ(f.Source().DownloadFailed(LeaderboardType::daily), c.failed);
        EXPECT_EQ(f.services->profileRequests, c.failed || c.boardRows == 0 ? 0 : 1);
    }
}

TEST(GameServicesAdapterTest, AnswersReleasedInAnyOrderNeverMixTwoPages) {
    ServicesFixture f;
    Heard heard(f.Source());
    f.services->boards[kDaily] = {{"a", 300, 1}, {"b", 200, 2}};
    f.services->boards[kWeekly] = {{"c", 900, 1}};
    f.services->userNames = {{"a", "Ann"}, {"b", "Ben"}, {"c", "Cid"}};
    f.services->holdAnswers = true;
    Download(f, LeaderboardType::daily);   // held 0
    Download(f, LeaderboardType::weekly);  // held 1
    f.services->Release(1);                // the weekly page first
    f.Frame();
    f.services->Release(0);  // the daily page; the weekly names are held (0), then the daily names (1)
    f.Frame();
    ASSERT_EQ(f.services->HeldCount(), 2u);
    f.services->Release(1);
    f.Frame();
    EXPECT_EQ(Names(f.Source().GetAllLeaderboardData(LeaderboardType::daily)), (std::vector<std::string>{"Ann", "Ben"}));
    EXPECT_EQ(heard.available, (std::vector<LeaderboardType>{LeaderboardType::daily}));
    // A newer daily request while the weekly names still wait: the weekly page completes, and the old daily
    // page's late answers are dropped in favour of the new one's.
    f.services->boards[kDaily] = {{"b", 800, 1}};
    Download(f, LeaderboardType::daily);  // held 1
    f.services->ReleaseAll();
    f.Frame();
    f.services->ReleaseAll();  // the new daily page's names
    f.Frame();
    EXPECT_EQ(Names(f.Source().GetAllLeaderboardData(LeaderboardType::weekly)), (std::vector<std::string>{"Cid"}));
    EXPECT_EQ(Names(f.Source().GetAllLeaderboardData(LeaderboardType::daily)), (std::vector<std::string>{"Ben"}));
    EXPECT_EQ(heard.available, (std::vector<LeaderboardType>{LeaderboardType::daily, LeaderboardType::weekly,
                                                             LeaderboardType::daily}));
    // An older request of a board answered after a newer one is dropped.
    f.services->boards[kDaily] = {{"a", 1, 1}};
    Download(f, LeaderboardType::daily);  // held 0
    f.services->boards[kDaily] = {{"b", 2, 1}};
    Download(f, LeaderboardType::daily);  // held 1
    f.services->Release(1);
    f.Frame();
    f.services->ReleaseAll();  // the older page, then the newer page's names
    f.Frame();
    EXPECT_EQ(f.Source().GetAllLeaderboardData(LeaderboardType::daily).at(0).displayScore, 2);
    EXPECT_EQ(f.services->HeldCount(), 0u);  // the older page asked for no names
}

TEST(GameServicesAdapterTest, ThePlayersOwnRowIsFoundByIdNotByName) {
    ServicesFixture f;
    f.services->playerId = "me";
    f.services->playerName = "Ada";
    f.services->boards[kWeekly] = {{"other", 900, 1}, {"me", 700, 2}};
    f.services->userNames = {{"other", "Ada"}, {"me", "Ada"}};
    Download(f, LeaderboardType::weekly);
    f.Frame(3);
    const std::vector<Row> rows = f.Source().GetAllLeaderboardData(LeaderboardType::weekly);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_FALSE(rows[0].isPlayer);
    EXPECT_TRUE(rows[1].isPlayer);
    const Row player = f.Source().GetPlayerData(LeaderboardType::weekly);
    EXPECT_EQ(player.displayPlace, 2);
    EXPECT_EQ(player.displayScore, 700);
    EXPECT_EQ(player.displayName, "Ada");
    EXPECT_EQ(f.Source().GetPlayerData(LeaderboardType::daily).displayPlace, 0);  // no page of that board
}

TEST(GameServicesAdapterTest, AFailedUploadRaisesNoUploadEvent) {
    ServicesFixture f;
    Heard heard(f.Source());
    f.services->reports = {false, true};
    EXPECT_TRUE(f.Source().AddToLeaderboards(300, LeaderboardType::daily));
    EXPECT_TRUE(f.Source().AddToLeaderboards(400, LeaderboardType::weekly));
    f.Frame();
    EXPECT_EQ(heard.uploads, (std::vector<int>{400}));
    EXPECT_EQ(f.services->reported,
              (std::vector<std::pair<std::string, std::int64_t>>{{kDaily, 300}, {kWeekly, 400}}));
}

TEST(GameServicesAdapterTest, ARunMarkedByACheatPostsNoScoreThenOrLater) {
    ServicesFixture f(true, R"([{"name": "Mark", "components": [{"type": "CheatRunMark"}]}])");
    f.services->boards[kGlobal] = {{f.services->playerId, 1000, 4}};
    Heard heard(f.Source());
    game::CheatRunMark::MarkCheatUsed("test");
    EXPECT_FALSE(f.Source().AddToLeaderboards(300, LeaderboardType::daily));
    game::GlobalScoreController::Instance->IncrementGlobalScore(300);
    game::GameServicesGlobalLeaderboardsController::Instance->UploadScore(300);
    f.Frame(3);
    EXPECT_TRUE(f.services->reported.empty());
    EXPECT_TRUE(heard.uploads.empty());
    // The next run uses no cheat: the global total it posts holds its own score, not the cheat run's.
    f.world->Destroy(&game::CheatRunMark::Instance->gameObject());
    f.Frame();
    game::GlobalScoreController::Instance->IncrementGlobalScore(50);
    f.Frame(3);
    EXPECT_EQ(f.services->reported, (std::vector<std::pair<std::string, std::int64_t>>{{kGlobal, 1050}}));
}

TEST(GameServicesAdapterTest, IncrementsWaitingForTheTotalAreAllAddedAndAFailedDownloadPostsNothing) {
    ServicesFixture f;
    auto& global = *game::GlobalScoreController::Instance;
    // Signed in after the controller started: the total is not known yet.
    EXPECT_FALSE(global.isScoreDownloaded);
    f.services->boards[kGlobal] = {{f.services->playerId, 1000, 4}};
    f.services->pages = {{ResponseStatus::NetworkError}};
    f.services->holdAnswers = true;
    const size_t requests = f.services->pageRequests.size();
    global.IncrementGlobalScore(100);
    global.IncrementGlobalScore(50);  // waits with the first: one download
    EXPECT_EQ(f.services->pageRequests.size(), requests + 1);
    f.services->ReleaseAll();
    f.Frame();
    EXPECT_TRUE(f.services->reported.empty());  // the failed download posts nothing
    EXPECT_EQ(global.awaitingScore, 150);
    global.IncrementGlobalScore(25);  // tries again
    f.services->ReleaseAll();
    f.Frame(2);
    EXPECT_EQ(f.services->reported, (std::vector<std::pair<std::string, std::int64_t>>{{kGlobal, 1175}}));
    EXPECT_EQ(global.awaitingScore, 0);
    global.IncrementGlobalScore(30);  // the total is known: posted at once
    f.services->ReleaseAll();
    f.Frame();
    EXPECT_EQ(f.services->reported.back(), (std::pair<std::string, std::int64_t>{kGlobal, 1205}));
    // The rank follows the new total.
    auto& rank = *game::GameServicesGlobalLeaderboardsController::Instance;
    f.services->ReleaseAll();
    f.Frame(2);
    EXPECT_TRUE(rank.isScoreReady);
    EXPECT_EQ(rank.playerGlobalScore, 1205);
    EXPECT_EQ(rank.playerGlobalRank, 1);
}

TEST(GameServicesAdapterTest, ASignInAfterStartDownloadsTheRankAndTheWaitingTotal) {
    ServicesFixture f(false);
    auto& global = *game::GlobalScoreController::Instance;
    auto& rank = *game::GameServicesGlobalLeaderboardsController::Instance;
    f.services->boards[kGlobal] = {{"x", 5000, 1}, {f.services->playerId, 800, 2}};
    global.IncrementGlobalScore(40);  // signed out: it waits
    f.Frame();
    EXPECT_TRUE(f.services->pageRequests.empty());
    int ready = 0;
    rank.OnScoreReady.Add([&] { ++ready; });
    f.Controller().Request_ManualLogIn();
    f.Frame(4);
    EXPECT_GE(ready, 1);
    EXPECT_EQ(rank.playerGlobalRank, 2);
    ASSERT_FALSE(f.services->reported.empty());
    EXPECT_EQ(f.services->reported.front(), (std::pair<std::string, std::int64_t>{kGlobal, 840}));
}

}  // namespace
}  // namespace meta_tests
