// The shipped leaderboard window over the scripted game services: the period's good and bad reference rows
// stand where they rank, a failed download shows its failure and a retry that brings the rows (never an empty
// board), and only the signed-in player's own row, found by player id, is tinted.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/meta/leaderboards/LeaderboardWindow.h"
#include "game/meta/leaderboards/LeaderboardsWindow_Element.h"
#include "game/meta/timedruns/TimedRunController.h"
#include "game/meta/timedruns/WeeklyRunChallengeData.h"
#include "tests/game/meta/ServicesFixture.h"

namespace meta_tests {
namespace {

using engine::LeaderboardScore;
using game::LeaderboardType;
const char* kWeekly = game::GameServicesLeaderBoardsController::weeklyBoardId;

struct Window {
    explicit Window(ServicesFixture& fixture) : f(fixture) {
        window = f.world->Instantiate<game::LeaderboardWindow>(*f.content.FindTemplate("leaderboards/LeaderboardWindow"),
                                                              f.world->Find("UI"));
        window->newEntryDelay = 0;  // a row a frame
    }
    // Opens the weekly board and waits until every row is shown (or the download failed).
    void OpenWeekly() {
        window->SetUp(LeaderboardType::weekly, engine::LeaderboardStart::TopScores);
        for (int i = 0; i < 200 && !window->isSetUpComplete && !Failed(); ++i) f.Frame();
    }
    bool Failed() const { return window->failedPanel->activeInHierarchy(); }
    // Each row as "place score" ("#2 700"), a reference row by its score alone.
    std::vector<std::string> Rows() const {
        std::vector<std::string> rows;
        for (const auto& child : window->el_holder->children()) {
            const auto* row = child->GetComponent<game::LeaderboardsWindow_Element>();
            const std::string place = row->place ? row->place->text() : "";
            rows.push_back((place.empty() ? "" : place + " ") + row->score->text());
        }
        return rows;
    }
    ServicesFixture& f;
    game::LeaderboardWindow* window = nullptr;
};

void SetReferences(int good, int bad) {
    game::WeeklyRunChallengeData* run = game::WeeklyRunController::instance->curentRun;
    run->GoodScore = good;
    run->BadScore = bad;
}

std::vector<LeaderboardScore> Scores(std::initializer_list<std::int64_t> values) {
    std::vector<LeaderboardScore> scores;
    for (std::int64_t value : values)
        scores.push_back({"user-" + std::to_string(scores.size()), value, static_cast<int>(scores.size()) + 1});
    return scores;
}

TEST(LeaderboardWindowTest, ReferenceRowsStandWhereTheyRank) {
    struct Case {
        std::initializer_list<std::int64_t> scores;
        int good, bad;
        std::vector<std::string> shown;
    } const cases[] = {
        {{900, 700, 500}, 800, 500, {"#1 900", "800", "#2 700", "#3 500", "500"}},
        {{300, 200}, 800, 400, {"800", "400", "#1 300", "#2 200"}},
        {{}, 800, 400, {"800", "400"}},  // an empty board: the references alone
    };
    for (const Case& c : cases) {
        ServicesFixture f;
        SetReferences(c.good, c.bad);
        f.services->boards[kWeekly] = Scores(c.scores);
        Window w(f);
        w.OpenWeekly();
        EXPECT_TRUE(w.window->isSetUpComplete);
        EXPECT_EQ(w.Rows(), c.shown) << c.good << "/" << c.bad;
    }
}

TEST(LeaderboardWindowTest, AFailedDownloadShowsItsFailureAndTheRetryBringsTheRows) {
    ServicesFixture f;
    SetReferences(0, 0);
    f.services->boards[kWeekly] = Scores({900});
    f.services->pages = {{engine::ResponseStatus::NetworkError}};
    Window w(f);
    w.OpenWeekly();
    EXPECT_TRUE(w.Failed());
    EXPECT_FALSE(w.window->loadingText->activeInHierarchy());
    EXPECT_FALSE(w.window->isSetUpComplete);
    EXPECT_TRUE(w.Rows().empty());

    w.window->retryButton->onClick.Invoke();
    for (int i = 0; i < 200 && !w.window->isSetUpComplete; ++i) f.Frame();
    EXPECT_FALSE(w.Failed());
    ASSERT_FALSE(w.Rows().empty());
    EXPECT_EQ(w.Rows().front(), "#1 900");
}

TEST(LeaderboardWindowTest, OnlyThePlayersOwnRowIsTintedEvenBesideAnotherPlayerOfTheSameName) {
    ServicesFixture f;
    SetReferences(0, 0);
    f.services->boards[kWeekly] = {{"someone", 900, 1}, {f.services->playerId, 700, 2}};
    f.services->userNames = {{"someone", f.services->playerName}, {f.services->playerId, f.services->playerName}};
    Window w(f);
    w.OpenWeekly();
    std::vector<bool> tinted;
    for (const auto& child : w.window->el_holder->children())
        if (const auto* row = child->GetComponent<game::LeaderboardsWindow_Element>(); row && row->place &&
                                                                                     !row->place->text().empty())
            tinted.push_back(row->isPlayer && row->displayName->color == row->special);
    EXPECT_EQ(tinted, (std::vector<bool>{false, true}));
}

}  // namespace
}  // namespace meta_tests
