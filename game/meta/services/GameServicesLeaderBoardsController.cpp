// The leaderboard source on the game-services client.
#include "game/meta/services/GameServicesLeaderBoardsController.h"

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "game/foundation/runsave/CheatRunMark.h"
#include "game/meta/services/GameServicesController.h"

namespace game {

namespace {
// Turns board requests into per-board state that windows can read, and posts scores.
// DownloadScores numbers its request, OnLaaderboardGet turns the page into rows and asks for the
// player names, UserIdsLoaded fills them in, and Complete sets the flags and raises the event. The
// request number travels through both callbacks and is compared with the board's current one at
// each step. The callbacks also hold a life token, so an answer that arrives after this component
// is gone touches nothing. Scores are 64-bit on the client and int in the rows, so they are
// clamped here instead of wrapping.
int ClampToInt(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                      std::numeric_limits<int>::max()));
}
}  // namespace

std::string GameServicesLeaderBoardsController::GetID(LeaderboardType type) {
    switch (type) {
        case LeaderboardType::globalRank: return globalBoardId;
        case LeaderboardType::weekly: return weeklyBoardId;
        case LeaderboardType::daily: return dailyBoardId;
    }
    return {};
}

GameServicesLeaderBoardsController::LeaderboardType GameServicesLeaderBoardsController::GetLeaderboardType(
    const std::string& id) {
    // An unknown identifier falls through to globalRank, so a caller can't tell it from the real
    // global id by the result.
    if (id == weeklyBoardId) return LeaderboardType::weekly;
    if (id == dailyBoardId) return LeaderboardType::daily;
    return LeaderboardType::globalRank;
}

GameServicesLeaderBoardsController::BoardState& GameServicesLeaderBoardsController::Board(LeaderboardType type) {
    // Keeps the index inside the array for a value outside the enum: 7 is cut to 2, and a negative
    // one, huge once converted to size_t, also ends at 2. Such a value shares the daily board's
    // state.
    return boards_[std::min<size_t>(static_cast<size_t>(type), boards_.size() - 1)];
}
const GameServicesLeaderBoardsController::BoardState& GameServicesLeaderBoardsController::Board(
    LeaderboardType type) const {
    return boards_[std::min<size_t>(static_cast<size_t>(type), boards_.size() - 1)];
}

void GameServicesLeaderBoardsController::DownloadScores(LeaderboardType type, engine::LeaderboardStart start,
                                                        int rows, engine::LeaderboardTimeSpan timeSpan) {
    engine::GameServicesClient* client = GameServicesController::SignedInClient();
    const std::string id = GetID(type);
    // Returns before any state changes, so a request made while signed out leaves the board's
    // earlier rows and flags as they were, and raises no event.
    if (!client || id.empty()) return;
    BoardState& board = Board(type);
    // Only the flags are reset here. The old rows and player row stay readable until the new
    // answer replaces them, so a reader checks the flags first.
    board.finishedLoading = board.available = board.failed = false;
    // Raising the number is what makes earlier answers stale. With request 4 still out, a second
    // call makes it 5, and whatever comes back for 4 is dropped.
    const unsigned request = ++board.request;
    client->LoadScores({id, start, rows, engine::LeaderboardCollection::Public, timeSpan},
                       [life = LifeToken(), this, type, request](const engine::LeaderboardPage* page) {
                           if (life.lock()) OnLaaderboardGet(type, request, page);
                       });
}

// Goes round BoardState entirely: no flag, row or request number changes, so it can run beside a
// DownloadScores of the same board without disturbing it.
void GameServicesLeaderBoardsController::DownloadPlayerOnlyScore(LeaderboardType type, PageCallback callback) {
    engine::GameServicesClient* client = GameServicesController::SignedInClient();
    const std::string id = GetID(type);
    // The callback is not called on this path, so a caller that waits for it has to check for a
    // signed-in client first, as GlobalScoreController does.
    if (!client || id.empty()) return;
    client->LoadScores({id, engine::LeaderboardStart::PlayerCentered, 1, engine::LeaderboardCollection::Public,
                        engine::LeaderboardTimeSpan::AllTime},
                       [life = LifeToken(), callback = std::move(callback)](const engine::LeaderboardPage* page) {
                           if (life.lock() && callback) callback(page);
                       });
}

void GameServicesLeaderBoardsController::OnLaaderboardGet(LeaderboardType type, unsigned request,
                                                          const engine::LeaderboardPage* page) {
    BoardState& board = Board(type);
    if (request != board.request) return;  // a newer request of this board is under way
    // Cleared before the success check, so a failed download leaves no rows of the previous page
    // behind.
    board.main_data.clear();
    board.playerScore.reset();
    if (!page || !page->Succeeded()) {
        // finishedLoading and available stay false after a failure; the failed flag alone tells it
        // from a download still under way.
        board.failed = true;
        OnLeaderboardDownloadFailed.Invoke(type);
        return;
    }
    board.playerScore = page->playerScore;
    std::vector<std::string> userIds;
    for (const engine::LeaderboardScore& score : page->scores) {
        LeaderBoardData row;
        row.displayScore = ClampToInt(score.value);
        row.displayPlace = score.rank;
        row.userId = score.userId;
        // Without a player row on the page no row is marked. The comparison is by user id, since
        // two players can share a score.
        row.isPlayer = page->playerScore && score.userId == page->playerScore->userId;
        board.main_data.push_back(row);
        userIds.push_back(score.userId);
    }
    engine::GameServicesClient* client = GameServicesController::SignedInClient();
    // With no rows there are no names to ask for, and after a sign-out there is nobody to ask.
    // Either way the download still completes, in the second case with empty display names.
    if (board.main_data.empty() || !client) return Complete(type);
    client->LoadUsers(userIds, [life = LifeToken(), this, type, request](
                                   const std::vector<engine::UserProfile>& profiles) {
        if (life.lock()) UserIdsLoaded(type, request, profiles);
    });
}

void GameServicesLeaderBoardsController::UserIdsLoaded(LeaderboardType type, unsigned request,
                                                       const std::vector<engine::UserProfile>& profiles) {
    BoardState& board = Board(type);
    // The names need their own check: a newer DownloadScores may have started after the page was
    // accepted, and these profiles would then belong to rows about to be replaced.
    if (request != board.request) return;
    // Each row takes the name of its player's profile; rows whose profile did not come keep an empty name.
    for (LeaderBoardData& row : board.main_data)
        for (const engine::UserProfile& profile : profiles)
            if (profile.userId == row.userId) {
                row.displayName = profile.userName;
                break;
            }
    Complete(type);
}

void GameServicesLeaderBoardsController::Complete(LeaderboardType type) {
    BoardState& board = Board(type);
    // Set before the event, so a listener that queries FinishedLoading or LeaderBoardAvailable in
    // its handler already sees true.
    board.finishedLoading = board.available = true;
    OnLeaderboardDataAvailable.Invoke(type);
}

std::vector<GameServicesLeaderBoardsController::LeaderBoardData>
GameServicesLeaderBoardsController::GetAllLeaderboardData(LeaderboardType type) const {
    return Board(type).main_data;
}

GameServicesLeaderBoardsController::LeaderBoardData GameServicesLeaderBoardsController::GetPlayerData(
    LeaderboardType type) const {
    LeaderBoardData row;
    const BoardState& board = Board(type);
    // A default row has place 0, which no real 1-based rank uses, so callers can test the place.
    if (!board.playerScore) return row;
    row.displayScore = ClampToInt(board.playerScore->value);
    row.displayPlace = board.playerScore->rank;
    row.userId = board.playerScore->userId;
    row.isPlayer = true;
    // The name comes from the client and not from the loaded profiles, so it is there before they
    // arrive. While signed out it stays empty.
    if (engine::GameServicesClient* client = GameServicesController::SignedInClient())
        row.displayName = client->DisplayName();
    return row;
}

bool GameServicesLeaderBoardsController::AddToLeaderboards(int score, LeaderboardType type) {
    engine::GameServicesClient* client = GameServicesController::SignedInClient();
    const std::string id = GetID(type);
    if (!client || id.empty()) return false;
    // The one gate every posted score passes: a run marked by a developer cheat posts nothing.
    if (CheatRunMark::IsCheatRun()) {
        engine::Log::Info("A run with developer cheats posts no score to " + id);
        return false;
    }
    // Taken when the post is sent, before its outcome is known.
    lastScore = score;
    client->ReportScore(score, id, [life = LifeToken(), this, score](bool success) {
        if (life.lock() && success) OnLeaderboarUploadFinish.Invoke(score);
    });
    // True means the post was sent. Its success is reported later, through
    // OnLeaderboarUploadFinish.
    return true;
}

void GameServicesLeaderBoardsController::OnLeaderboardClose(LeaderboardType type) {
    BoardState& board = Board(type);
    // The rows, the player row and the failed flag are kept; only the signs of a usable board go.
    board.finishedLoading = board.available = false;
}

ENGINE_COMPONENT(GameServicesLeaderBoardsController);

}  // namespace game
