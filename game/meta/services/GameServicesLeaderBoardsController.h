// GameServicesLeaderBoardsController: the leaderboard source on the game-services client. A page arrives in
// two answers: the scores, then the names of their players (asked for by user id). Each board keeps the
// answers of its latest request only: a page or names that come back after a newer request of the same board
// are dropped, so answers released in any order never mix two pages. The player's row is the page's row with
// the signed-in player's id.
//
//   source->DownloadScores(LeaderboardType::daily, engine::LeaderboardStart::TopScores, 10,
//                          engine::LeaderboardTimeSpan::Daily);
//   source->OnLeaderboardDataAvailable.Add(*this, [this](LeaderboardType t) { ...GetAllLeaderboardData(t)... });
#pragma once

#include <array>
#include <functional>
#include <optional>

#include "game/meta/services/LeaderBoardsDataController.h"

namespace game {

class GameServicesLeaderBoardsController : public LeaderBoardsDataController {
public:
    using LeaderboardType = game::LeaderboardType;
    using PageCallback = std::function<void(const engine::LeaderboardPage*)>;

    // The provider's board identifiers.
    static constexpr const char* globalBoardId = "undergrid_global_score";
    static constexpr const char* weeklyBoardId = "undergrid_weekly_run";
    static constexpr const char* dailyBoardId = "undergrid_daily_run";

    int lastScore = 0;  // the last score posted

    // The board identifier of a type (empty for another value); the type of an identifier (globalRank for
    // any other).
    static std::string GetID(LeaderboardType type);
    static LeaderboardType GetLeaderboardType(const std::string& id);

    void DownloadScores(LeaderboardType type, engine::LeaderboardStart start, int rows,
                        engine::LeaderboardTimeSpan timeSpan) override;
    // One row centred on the player, all time, handed to `callback` (null: no page); nothing while not
    // signed in.
    void DownloadPlayerOnlyScore(LeaderboardType type, PageCallback callback);
    std::vector<LeaderBoardData> GetAllLeaderboardData(LeaderboardType type) const override;
    LeaderBoardData GetPlayerData(LeaderboardType type) const override;
    bool AddToLeaderboards(int score, LeaderboardType type) override;
    bool FinishedLoading(LeaderboardType type) const override { return Board(type).finishedLoading; }
    bool DownloadFailed(LeaderboardType type) const override { return Board(type).failed; }
    bool LeaderBoardAvailable(LeaderboardType type) const override { return Board(type).available; }
    void OnLeaderboardClose(LeaderboardType type) override;

private:
    struct BoardState {
        bool finishedLoading = false, available = false, failed = false;
        unsigned request = 0;  // the latest page request; older answers are dropped
        std::vector<LeaderBoardData> main_data;
        std::optional<engine::LeaderboardScore> playerScore;
    };

    BoardState& Board(LeaderboardType type);
    const BoardState& Board(LeaderboardType type) const;
    void OnLaaderboardGet(LeaderboardType type, unsigned request, const engine::LeaderboardPage* page);
    void UserIdsLoaded(LeaderboardType type, unsigned request, const std::vector<engine::UserProfile>& profiles);
    void Complete(LeaderboardType type);

    std::array<BoardState, 3> boards_;
};

}  // namespace game
