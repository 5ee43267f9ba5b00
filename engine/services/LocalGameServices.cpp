// The local game-services client: the local player, achievements and boards in a file of the data folder.
#include "engine/services/LocalGameServices.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace engine {

namespace {

// Acts as a game service on one machine: the player's identity, the achievements and the boards
// are strings in a single PreferenceStore, the last two as JSON text. Signing in takes effect in a
// posted answer; until that has run, achievements and scores are not recorded, and pages and
// profiles come back without data. The other requests do their work inside the call and post only
// the callback, so a page shows the board as it was when asked for.
constexpr const char* kPlayerIdKey = "player.id";
constexpr const char* kPlayerNameKey = "player.name";
constexpr const char* kAchievementsKey = "achievements";

// The prefix keeps boards apart from the other keys: a board named "achievements" is stored as
// "board.achievements".
std::string BoardKey(const std::string& boardId) { return "board." + boardId; }

// The day (year x 1000 + day of the year) and the week (the day number of its Monday) of a moment, on the
// boards' clock.
int DayNumber(DateTime t) {
    // The offset decides the day: 05:00 UTC on 1 January is still 22:00 on 31 December here and
    // counts for the old year. The factor 1000 leaves room for 366 days, so two years never share
    // a number.
    const CalendarTime c = ToCalendar(t, LocalGameServices::kBoardClockOffsetMinutes);
    return c.year * 1000 + c.dayOfYear;
}
int WeekNumber(DateTime t) {
    const CalendarTime c = ToCalendar(t, LocalGameServices::kBoardClockOffsetMinutes);
    // Monday gives 0, Wednesday (3 + 6) % 7 = 2 and Sunday, day 0, gives 6.
    const int daysSinceMonday = (c.dayOfWeek + 6) % 7;
    // The offset is fixed, so whole steps of 24 hours land on the Monday at the same time of day.
    // A week across New Year keeps one number, that of its Monday in the old year.
    return DayNumber(t.AddHours(-24.0 * daysSinceMonday));
}

bool SameSpan(DateTime a, DateTime b, LeaderboardTimeSpan span) {
    switch (span) {
        case LeaderboardTimeSpan::Daily: return DayNumber(a) == DayNumber(b);
        case LeaderboardTimeSpan::Weekly: return WeekNumber(a) == WeekNumber(b);
        case LeaderboardTimeSpan::AllTime: return true;
    }
    return false;
}

// The login name of the user running the game, or "Player".
std::string LoginName() {
    std::vector<char> buffer(4096);
    passwd entry{};
    passwd* found = nullptr;
    // A user without an entry gives a result of 0 with found left null, so both are tested. The
    // name points into the buffer and is copied into the returned string before the buffer goes.
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_name &&
        *found->pw_name)
        return found->pw_name;
    if (const char* user = std::getenv("USER"); user && *user) return user;
    return "Player";
}

std::string NewPlayerId() {
    Random random;  // clock-seeded; never the global generator
    char text[32];
    // Six characters of prefix, two times eight hex digits and the end mark make 23, within the 32
    // of the buffer.
    std::snprintf(text, sizeof text, "local-%08x%08x", random.NextUInt(), random.NextUInt());
    return text;
}

}  // namespace

LocalGameServices::LocalGameServices(std::filesystem::path folder, std::shared_ptr<const Clock> clock,
                                     std::string fileName)
    : store_(std::move(folder), std::move(fileName)), clock_(std::move(clock)) {
    // A missing value becomes an empty string, which SignIn takes as not made yet. Stored values
    // alone do not sign the player in.
    playerId_ = store_.GetString(kPlayerIdKey).value_or("");
    playerName_ = store_.GetString(kPlayerNameKey).value_or("");
}

void LocalGameServices::SignIn(SignInDone done) {
    Post([this, done = std::move(done)] {
        if (playerId_.empty() || playerName_.empty()) {
            // Each is filled in by itself, so a stored identifier, and the scores shown under it,
            // survive a missing name.
            if (playerId_.empty()) playerId_ = NewPlayerId();
            if (playerName_.empty()) playerName_ = LoginName();
            store_.SetString(kPlayerIdKey, playerId_);
            store_.SetString(kPlayerNameKey, playerName_);
            store_.Save();  // a failure is logged; the player plays on with the identifier in memory
        }
        // Set before the callback, so that the callback can already load pages, report scores and
        // read the display name.
        signedIn_ = true;
        if (done) done(SignInStatus::Success);
    });
}

std::vector<std::string> LocalGameServices::UnlockedAchievements() const {
    std::vector<std::string> ids;
    // With exceptions turned off, unreadable text parses to a discarded value; that is no array,
    // and the list stays empty.
    const nlohmann::json list = nlohmann::json::parse(store_.GetString(kAchievementsKey).value_or("[]"), nullptr,
                                                      false);
    if (list.is_array())
        for (const auto& id : list)
            if (id.is_string()) ids.push_back(id.get<std::string>());
    return ids;
}

void LocalGameServices::UnlockAchievement(const std::string& achievementId) {
    // An unlock before sign-in is dropped, not queued for later.
    if (!signedIn_) return;
    std::vector<std::string> ids = UnlockedAchievements();
    // A repeated unlock changes neither the order nor the file.
    if (std::find(ids.begin(), ids.end(), achievementId) != ids.end()) return;
    ids.push_back(achievementId);
    store_.SetString(kAchievementsKey, nlohmann::json(ids).dump());
    store_.Save();
}

// May move an unreadable board to another key, which is why this and Best are not const. A board
// never written gives an empty list.
std::vector<LocalGameServices::Entry> LocalGameServices::ReadBoard(const std::string& boardId) {
    const std::optional<std::string> text = store_.GetString(BoardKey(boardId));
    std::vector<Entry> entries;
    if (!text) return entries;
    const nlohmann::json list = nlohmann::json::parse(*text, nullptr, false);
    bool readable = list.is_array();
    // A board is a list of pairs of score and time, such as [[1200, 1700000000000]]. The first
    // element of another form ends the loop and condemns the whole board.
    for (size_t i = 0; readable && i < list.size(); ++i) {
        const nlohmann::json& e = list[i];
        readable = e.is_array() && e.size() == 2 && e[0].is_number_integer() && e[1].is_number_integer();
        if (readable) entries.push_back({e[0].get<std::int64_t>(), e[1].get<std::int64_t>()});
    }
    if (!readable) {
        // Kept for a person to look at, never overwritten; the board starts afresh.
        Log::Error("Game services: the board " + boardId + " in " + store_.filePath().string() +
                   " cannot be read; it is kept as " + BoardKey(boardId) + ".unreadable and starts afresh");
        store_.SetString(BoardKey(boardId) + ".unreadable", *text);
        store_.DeleteKey(BoardKey(boardId));
        // Drops the entries accepted before the bad one, so that a board is read whole or not at
        // all.
        entries.clear();
    }
    return entries;
}

std::optional<std::int64_t> LocalGameServices::Best(const std::string& boardId, LeaderboardTimeSpan span) {
    const DateTime now = clock_->UtcNow();
    std::optional<std::int64_t> best;
    // With 900 from last month and 700 from today, the daily best is 700 and the all-time best
    // 900. No entry in the span gives no value, which differs from a best of 0.
    for (const Entry& e : ReadBoard(boardId))
        if (SameSpan(DateTime{e.atMillis}, now, span) && (!best || e.score > *best)) best = e.score;
    return best;
}

void LocalGameServices::LoadScores(const LeaderboardQuery& query, PageDone done) {
    auto page = std::make_shared<LeaderboardPage>();
    page->boardId = query.boardId;
    if (!signedIn_) {
        page->status = ResponseStatus::NotAuthorized;
    } else {
        page->valid = true;
        page->status = ResponseStatus::Success;
        // A board without a score in the span still gives a valid, successful page, only without
        // rows. The player is the sole entrant, so the rank is 1 and the query's start makes no
        // difference.
        if (const std::optional<std::int64_t> best = Best(query.boardId, query.timeSpan)) {
            page->playerScore = LeaderboardScore{playerId_, *best, 1};
            if (query.rowCount > 0) page->scores.push_back(*page->playerScore);
        }
    }
    Post([page, done = std::move(done)] {
        // The closure shares ownership of the page, so the pointer holds during the callback; a
        // caller that needs the page longer must copy it.
        if (done) done(page.get());
    });
}

void LocalGameServices::LoadUsers(const std::vector<std::string>& userIds, ProfilesDone done) {
    std::vector<UserProfile> profiles;
    // Only the signed-in player is known here; asking for that identifier twice gives two
    // profiles.
    for (const std::string& id : userIds)
        if (signedIn_ && id == playerId_) profiles.push_back({playerId_, playerName_});
    Post([profiles = std::move(profiles), done = std::move(done)] {
        if (done) done(profiles);
    });
}

void LocalGameServices::ReportScore(std::int64_t score, const std::string& boardId, ReportDone done) {
    bool success = false;
    if (signedIn_) {
        const DateTime now = clock_->UtcNow();
        std::vector<Entry> entries = ReadBoard(boardId);
        // One entry a day: the day's best.
        auto today = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) {
            return SameSpan(DateTime{e.atMillis}, now, LeaderboardTimeSpan::Daily);
        });
        // With 500 held for today, a report of 450 or 500 succeeds without a write, while 650
        // replaces the entry together with its time.
        if (today != entries.end() && today->score >= score) {
            success = true;  // the board already holds a better score of the day
        } else {
            if (today != entries.end())
                *today = {score, now.unixMillis};
            else
                entries.push_back({score, now.unixMillis});
            nlohmann::json list = nlohmann::json::array();
            // A pair of two numbers becomes a JSON array of two, the form that ReadBoard accepts.
            for (const Entry& e : entries) list.push_back({e.score, e.atMillis});
            const std::string key = BoardKey(boardId);
            const std::optional<std::string> before = store_.GetString(key);
            store_.SetString(key, list.dump());
            success = store_.Save();
            // Without this step the failed score would stay in memory, show on pages and reach the
            // file with the next successful save, although its caller was told it had failed.
            if (!success) {  // what the file holds stays what the board holds
                if (before)
                    store_.SetString(key, *before);
                else
                    store_.DeleteKey(key);
            }
        }
    }
    Post([success, done = std::move(done)] {
        if (done) done(success);
    });
}

}  // namespace engine
