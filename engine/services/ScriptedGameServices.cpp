// The game-services client that tests script.
#include "engine/services/ScriptedGameServices.h"

#include <algorithm>

namespace engine {

// Plays a game service by script: sign-ins, page loads and score reports each take the front
// outcome of their queue, or a default when it is empty, and requests are recorded for tests to
// check. Every callback passes through Answer, which posts it or, while holdAnswers is set, keeps
// it until Release or ReleaseAll posts it. Outcomes are fixed at the request, so answers released
// out of order keep their own results.
void ScriptedGameServices::Answer(std::function<void()> answer) {
    if (holdAnswers)
        held_.push_back(std::move(answer));
    else
        Post(std::move(answer));
}

// The index counts the answers held now: after Release(0) the former second one is at 0. An index
// past the end does nothing.
void ScriptedGameServices::Release(size_t index) {
    if (index >= held_.size()) return;
    Post(std::move(held_[index]));
    held_.erase(held_.begin() + static_cast<std::ptrdiff_t>(index));
}

// Posts in the order of asking and leaves holdAnswers as it is, so later requests are still held.
void ScriptedGameServices::ReleaseAll() {
    for (auto& answer : held_) Post(std::move(answer));
    held_.clear();
}

void ScriptedGameServices::SignIn(SignInDone done) {
    SignInStatus status = SignInStatus::Success;
    if (!signIns.empty()) {
        status = signIns.front();
        signIns.pop_front();
    }
    Answer([this, status, done = std::move(done)] {
        // Changes only when the answer runs, so a held sign-in has no effect yet. A failed one
        // also ends an earlier sign-in.
        signedIn_ = status == SignInStatus::Success;
        if (done) done(status);
    });
}

void ScriptedGameServices::Authenticate(SignInDone done) {
    ++signInRequests;
    SignIn(std::move(done));
}

void ScriptedGameServices::ManuallyAuthenticate(SignInDone done) {
    ++manualSignInRequests;
    SignIn(std::move(done));
}

void ScriptedGameServices::UnlockAchievement(const std::string& achievementId) {
    // Repeats are kept, so a test can see each call.
    unlocked.push_back(achievementId);
}

std::shared_ptr<LeaderboardPage> ScriptedGameServices::CutPage(const LeaderboardQuery& query) const {
    auto page = std::make_shared<LeaderboardPage>();
    page->boardId = query.boardId;
    auto board = boards.find(query.boardId);
    if (board == boards.end()) return page;
    const std::vector<LeaderboardScore>& rows = board->second;
    auto player = std::find_if(rows.begin(), rows.end(),
                               [this](const LeaderboardScore& s) { return s.userId == playerId; });
    if (player != rows.end()) page->playerScore = *player;
    const std::ptrdiff_t count = std::max(query.rowCount, 0);
    std::ptrdiff_t first = 0;
    // With 5 rows asked for and the player at index 7, first is 7 - 2 = 5 and the player is in the
    // middle; at index 1 it is held at 0.
    if (query.start == LeaderboardStart::PlayerCentered && player != rows.end())
        first = std::max<std::ptrdiff_t>(0, (player - rows.begin()) - count / 2);
    // Near the end the page gets shorter and does not move back: first 5 on a board of 9 rows
    // gives the four rows 5 to 8.
    const std::ptrdiff_t last = std::min<std::ptrdiff_t>(static_cast<std::ptrdiff_t>(rows.size()), first + count);
    for (std::ptrdiff_t i = first; i < last; ++i) page->scores.push_back(rows[static_cast<size_t>(i)]);
    return page;
}

void ScriptedGameServices::LoadScores(const LeaderboardQuery& query, PageDone done) {
    pageRequests.push_back(query);
    PageOutcome outcome;
    if (!pages.empty()) {
        outcome = pages.front();
        pages.pop_front();
    }
    std::shared_ptr<LeaderboardPage> page;
    if (!outcome.noPage) {
        page = CutPage(query);
        // The outcome overrides what CutPage left, so a board that does not exist can still answer
        // as a valid page without rows.
        page->status = outcome.status;
        page->valid = outcome.valid;
        if (!page->Succeeded()) {  // a failed request carries no scores
            page->scores.clear();
            page->playerScore.reset();
        }
    }
    Answer([page, done = std::move(done)] {
        if (done) done(page.get());
    });
}

void ScriptedGameServices::LoadUsers(const std::vector<std::string>& userIds, ProfilesDone done) {
    ++profileRequests;
    std::vector<UserProfile> profiles;
    for (const std::string& id : userIds) {
        // The limit counts profiles found, not identifiers asked for; a limit of 0 gives none.
        if (profileLimit && profiles.size() >= *profileLimit) break;
        if (auto name = userNames.find(id); name != userNames.end()) profiles.push_back({id, name->second});
    }
    Answer([profiles = std::move(profiles), done = std::move(done)] {
        if (done) done(profiles);
    });
}

void ScriptedGameServices::ReportScore(std::int64_t score, const std::string& boardId, ReportDone done) {
    reported.emplace_back(boardId, score);
    bool success = true;
    if (!reports.empty()) {
        success = reports.front();
        reports.pop_front();
    }
    if (success) {  // the player's row takes the score, and the board is ranked again
        // Creates the board if need be. The change is made at once, even while the answer is held.
        std::vector<LeaderboardScore>& rows = boards[boardId];
        // The new score replaces the old one even when it is lower.
        std::erase_if(rows, [this](const LeaderboardScore& s) { return s.userId == playerId; });
        rows.push_back({playerId, score, 0});
        // The new row was added last and the sort is stable, so it goes below equal scores: 200
        // reported to a board of 300 and 200 ranks third.
        std::stable_sort(rows.begin(), rows.end(),
                         [](const LeaderboardScore& a, const LeaderboardScore& b) { return a.value > b.value; });
        for (size_t i = 0; i < rows.size(); ++i) rows[i].rank = static_cast<int>(i) + 1;
    }
    Answer([success, done = std::move(done)] {
        if (done) done(success);
    });
}

}  // namespace engine
