// ScriptedGameServices: the game-services client that tests script. Sign-ins succeed unless told otherwise
// (each sign-in takes the next scripted result; success once the script is used up). The boards are the
// test's: each holds scores in rank order, and a page is cut from them (the top rows, or the rows around the
// player); each page request takes the next scripted outcome (fresh, stale, a failure code, an invalid page,
// no page at all; fresh once the script is used up). Profiles come from `userNames`, at most `profileLimit`
// of them. Reports succeed unless scripted to fail and put the score on the board as the player's. Answers
// come at the start of the next frame, or, while `holdAnswers` is set, wait until the test releases them, in
// any order. It records what it was asked.
#pragma once

#include <deque>
#include <map>
#include <optional>

#include "engine/services/GameServicesClient.h"

namespace engine {

class ScriptedGameServices : public GameServicesClient {
public:
    struct PageOutcome {
        ResponseStatus status = ResponseStatus::Success;
        bool valid = true;
        bool noPage = false;  // the callback gets no page at all
    };

    std::deque<SignInStatus> signIns;
    std::deque<PageOutcome> pages;
    std::deque<bool> reports;
    std::map<std::string, std::vector<LeaderboardScore>> boards;  // by board id, in rank order
    std::map<std::string, std::string> userNames;                 // by user id
    std::optional<size_t> profileLimit;
    std::string playerId = "player-1", playerName = "Ada";
    bool holdAnswers = false;

    // What was asked.
    int activations = 0, signInRequests = 0, manualSignInRequests = 0, profileRequests = 0;
    std::vector<std::string> unlocked;
    std::vector<LeaderboardQuery> pageRequests;
    std::vector<std::pair<std::string, std::int64_t>> reported;  // board id and score, successful or not

    bool signedIn() const { return signedIn_; }
    // Answers held back while `holdAnswers` is set; Release posts one of them (by its index among those
    // held) for the next frame, ReleaseAll every one in the order asked.
    size_t HeldCount() const { return held_.size(); }
    void Release(size_t index);
    void ReleaseAll();

    void Activate() override { ++activations; }
    void Authenticate(SignInDone done) override;
    void ManuallyAuthenticate(SignInDone done) override;
    void UnlockAchievement(const std::string& achievementId) override;
    void LoadScores(const LeaderboardQuery& query, PageDone done) override;
    void LoadUsers(const std::vector<std::string>& userIds, ProfilesDone done) override;
    void ReportScore(std::int64_t score, const std::string& boardId, ReportDone done) override;
    std::string DisplayName() const override { return signedIn_ ? playerName : std::string(); }

private:
    void Answer(std::function<void()> answer);
    void SignIn(SignInDone done);
    std::shared_ptr<LeaderboardPage> CutPage(const LeaderboardQuery& query) const;

    bool signedIn_ = false;
    std::vector<std::function<void()>> held_;
};

}  // namespace engine
