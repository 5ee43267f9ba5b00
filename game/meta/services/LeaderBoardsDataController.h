// LeaderBoardsDataController: the leaderboard source that windows read: it downloads pages of the three
// boards (global, weekly, daily), keeps each board's last page as rows, finds the player's own row and posts
// scores. Each board has its own state, so downloads of two boards at once never mix. A download ends in
// OnLeaderboardDataAvailable (the rows are there, possibly none) or OnLeaderboardDownloadFailed (nothing
// could be downloaded: never shown as an empty board).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Fields.h"
#include "engine/services/GameServicesClient.h"

namespace game {

enum class LeaderboardType : std::int32_t { globalRank = 0, weekly = 1, daily = 2 };

class LeaderBoardsDataController : public engine::Component {
public:
    // One row of a page.
    struct LeaderBoardData {
        std::string displayName;
        int displayScore = 0;
        int displayPlace = 0;  // 1-based; 0 for no row
        std::string userId;
        bool isPlayer = false;  // the signed-in player's own row (by player id)
    };

    engine::Event<LeaderboardType> OnLeaderboardDataAvailable;
    engine::Event<LeaderboardType> OnLeaderboardDownloadFailed;
    engine::Event<int> OnLeaderboarUploadFinish;  // the score posted

    // Asks for a page of the board; nothing while not signed in.
    virtual void DownloadScores(LeaderboardType type, engine::LeaderboardStart start, int rows,
                                engine::LeaderboardTimeSpan timeSpan) = 0;
    // The rows of the board's last page (empty when there is none).
    virtual std::vector<LeaderBoardData> GetAllLeaderboardData(LeaderboardType type) const = 0;
    // The player's own row on the board's last page, or an empty row (place 0).
    virtual LeaderBoardData GetPlayerData(LeaderboardType type) const = 0;
    // Posts a score to the board; false, and nothing posted, while not signed in or in a run marked by a
    // developer cheat (CheatRunMark).
    virtual bool AddToLeaderboards(int score, LeaderboardType type) = 0;
    // The board's last download has ended with rows / has failed / and it can be used.
    virtual bool FinishedLoading(LeaderboardType type) const = 0;
    virtual bool DownloadFailed(LeaderboardType type) const = 0;
    virtual bool LeaderBoardAvailable(LeaderboardType type) const = 0;
    // A window of the board closed: the board's loading flags are cleared.
    virtual void OnLeaderboardClose(LeaderboardType type) = 0;
};

}  // namespace game

template <>
struct engine::EnumNames<game::LeaderboardType> {
    using T = game::LeaderboardType;
    static constexpr std::pair<std::string_view, T> values[] = {
        {"globalRank", T::globalRank}, {"weekly", T::weekly}, {"daily", T::daily}};
};
