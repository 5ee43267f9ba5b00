// LocalGameServices: the game's own game-services client, for a machine with no online provider. It signs
// the local player in (an identifier made on the first sign-in, the login name as display name) and keeps the
// unlocked achievements and every leaderboard in its own file of the user's data folder, written atomically
// by a PreferenceStore: a kill during a write leaves the previous file whole, and a report is answered as a
// success only once it is on disk.
//
// Its boards hold this profile's own scores: each board keeps the player's best score of each day, and a page
// shows the player's best of the day, the week or all time, ranked first. Days and weeks (from Monday) run on
// a clock 7 hours behind UTC, the clock of the game's timed runs, so the daily board holds the day's runs.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/PreferenceStore.h"
#include "engine/services/GameServicesClient.h"

namespace engine {

class LocalGameServices : public GameServicesClient {
public:
    static constexpr int kBoardClockOffsetMinutes = -7 * 60;
    static constexpr const char* kDefaultFileName = "gameservices.json";

    LocalGameServices(std::filesystem::path folder, std::shared_ptr<const Clock> clock,
                      std::string fileName = kDefaultFileName);

    void Activate() override {}
    void Authenticate(SignInDone done) override { SignIn(std::move(done)); }
    void ManuallyAuthenticate(SignInDone done) override { SignIn(std::move(done)); }
    void UnlockAchievement(const std::string& achievementId) override;
    void LoadScores(const LeaderboardQuery& query, PageDone done) override;
    void LoadUsers(const std::vector<std::string>& userIds, ProfilesDone done) override;
    void ReportScore(std::int64_t score, const std::string& boardId, ReportDone done) override;
    std::string DisplayName() const override { return signedIn_ ? playerName_ : std::string(); }

    // The unlocked achievements' identifiers, in unlock order.
    std::vector<std::string> UnlockedAchievements() const;
    // The file and its store (tests reach the store's write hook through it).
    const std::filesystem::path& filePath() const { return store_.filePath(); }
    PreferenceStore& store() { return store_; }

private:
    struct Entry {
        std::int64_t score = 0;
        std::int64_t atMillis = 0;  // when it was reported
    };

    void SignIn(SignInDone done);
    std::vector<Entry> ReadBoard(const std::string& boardId);
    // The player's best score on the board within the time span, if any.
    std::optional<std::int64_t> Best(const std::string& boardId, LeaderboardTimeSpan span);

    PreferenceStore store_;
    std::shared_ptr<const Clock> clock_;
    bool signedIn_ = false;
    std::string playerId_, playerName_;
};

}  // namespace engine
