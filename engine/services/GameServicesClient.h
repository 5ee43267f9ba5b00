// GameServicesClient: the game-services client (a world service and system). The game signs the player in,
// unlocks achievements, reports scores to leaderboards and loads pages of them through it. Every answer is a
// callback on the main thread at the start of a later frame, never inside the call that asked for it.
//
//   auto* services = world.Service<engine::GameServicesClient>();
//   services->Activate();
//   services->Authenticate([](engine::SignInStatus s) { ... });                       // a later frame
//   services->LoadScores({boardId, LeaderboardStart::TopScores, 10, LeaderboardCollection::Public,
//                         LeaderboardTimeSpan::Daily}, [](const engine::LeaderboardPage* page) { ... });
//
// A real platform's client replaces the local one behind this interface; the game never knows which runs.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/NextFrameAnswers.h"

namespace engine {

enum class SignInStatus { Success, Canceled, InternalError };

enum class LeaderboardStart { TopScores, PlayerCentered };
enum class LeaderboardTimeSpan { Daily, Weekly, AllTime };
enum class LeaderboardCollection { Public };

// How a page request went: a success, a success with data the client had kept (not fresh from the
// service), or a failure.
enum class ResponseStatus { Success, SuccessWithStaleData, NotAuthorized, Timeout, NetworkError, InternalError };

struct LeaderboardQuery {
    std::string boardId;
    LeaderboardStart start = LeaderboardStart::TopScores;
    int rowCount = 10;
    LeaderboardCollection collection = LeaderboardCollection::Public;
    LeaderboardTimeSpan timeSpan = LeaderboardTimeSpan::AllTime;
};

struct LeaderboardScore {
    std::string userId;
    std::int64_t value = 0;
    int rank = 0;  // 1-based
    bool operator==(const LeaderboardScore&) const = default;
};

struct LeaderboardPage {
    std::string boardId;
    bool valid = false;
    ResponseStatus status = ResponseStatus::InternalError;
    std::optional<LeaderboardScore> playerScore;  // the signed-in player's, when the player has one
    std::vector<LeaderboardScore> scores;         // in rank order

    // Valid, and fresh or stale data: something that can be shown.
    bool Succeeded() const {
        return valid && (status == ResponseStatus::Success || status == ResponseStatus::SuccessWithStaleData);
    }
};

struct UserProfile {
    std::string userId;
    std::string userName;
};

class GameServicesClient : public NextFrameAnswers {
public:
    using SignInDone = std::function<void(SignInStatus)>;
    // Null when no page came at all.
    using PageDone = std::function<void(const LeaderboardPage*)>;
    // The profiles found, in the order of the identifiers asked for; unknown identifiers are left out.
    using ProfilesDone = std::function<void(const std::vector<UserProfile>&)>;
    using ReportDone = std::function<void(bool success)>;

    virtual void Activate() = 0;
    virtual void Authenticate(SignInDone done) = 0;
    // Sign-in that the player asked for (a button).
    virtual void ManuallyAuthenticate(SignInDone done) = 0;
    virtual void UnlockAchievement(const std::string& achievementId) = 0;
    virtual void LoadScores(const LeaderboardQuery& query, PageDone done) = 0;
    virtual void LoadUsers(const std::vector<std::string>& userIds, ProfilesDone done) = 0;
    virtual void ReportScore(std::int64_t score, const std::string& boardId, ReportDone done) = 0;
    // The signed-in player's display name; empty while nobody is signed in.
    virtual std::string DisplayName() const = 0;
};

// Installs the client into a world (service and system), replacing an earlier one; the world must not
// outlive it.
inline GameServicesClient* InstallGameServices(World& world, std::shared_ptr<GameServicesClient> client) {
    return world.SetSystemService(std::move(client));
}

}  // namespace engine
