// A leaderboard as a list of rows.
#include "game/meta/leaderboards/LeaderboardWindow.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "game/foundation/localization/MainLocalizationController.h"
#include "game/meta/leaderboards/LeaderboardsWindow_Element.h"
#include "game/meta/services/GameServicesController.h"
#include "game/meta/timedruns/TimedRunController.h"
#include "game/meta/timedruns/WeeklyRunChallengeData.h"

namespace game {

namespace {
// Downloads one leaderboard and builds its rows one after another. SetUp picks the board and asks
// the data controller for scores; the answer returns as an event, which either fills entries and
// starts the AddRows routine or shows the failure panel. The current type ties these steps
// together, as answers for another board are ignored. AddRows also slips in the timed run's good
// and bad scores as reference rows.
constexpr const char* kGlobalTitle = "global_leaderboard_title";
constexpr const char* kWeeklyTitle = "weekly_leaderboard_title";
constexpr const char* kDailyTitle = "daily_leaderboard_title";
}  // namespace

void LeaderboardWindow::Read(engine::FieldReader& r) {
    r.Field("LeaderBoardsDataController", LeaderBoardsDataController);
    r.Required("prefab", prefab);
    r.Required("el_holder", el_holder);
    r.Field("loadingText", loadingText);
    r.Field("failedPanel", failedPanel);
    r.Field("retryButton", retryButton);
    r.Field("maxEntriesShow", maxEntriesShow);
    r.Field("newEntryDelay", newEntryDelay);
    r.Field("goodScore_element", goodScore_element);
    r.Field("badScore_element", badScore_element);
    r.Field("usesTitle", usesTitle);
    r.Field("title", title);
    r.Field("boardType", type);  // "type" names the component's class
    r.Field("start", start);
}

// A controller set in the data wins; otherwise the daily run's is taken and remembered. While
// neither exists the result is null and the next call tries again.
LeaderBoardsDataController* LeaderboardWindow::Source() {
    if (!LeaderBoardsDataController && DailyRunController::instance)
        LeaderBoardsDataController = DailyRunController::instance->mainLeaderboardController;
    return LeaderBoardsDataController.Get();
}

void LeaderboardWindow::Awake() {
    ShowState(true, false);
    // type and start are read at the click, so a retry repeats the board chosen last.
    if (retryButton) retryButton->onClick.Add(*this, [this] { SetUp(type, start); });
    Listen();
}

void LeaderboardWindow::Start() {
    // Repeated because the data controller may not have been reachable in Awake; listening_ makes
    // a second call harmless.
    Listen();
    game::LeaderBoardsDataController* source = Source();
    // Scores that finished loading before the window subscribed raise no further event, so they
    // are shown straight away.
    if (source && GameServicesController::SignedInClient() && source->FinishedLoading(type))
        OnLeaderBoardAvailable(type);
}

void LeaderboardWindow::Listen() {
    game::LeaderBoardsDataController* source = Source();
    // Awake, Start and SetUp all come here. Without the flag each would add handlers, and one
    // download would render the list several times.
    if (!source || listening_) return;
    // Kept for the window's whole life.
    listening_ = true;
    source->OnLeaderboardDataAvailable.Add(*this, [this](LeaderboardType t) { OnLeaderBoardAvailable(t); });
    source->OnLeaderboardDownloadFailed.Add(*this, [this](LeaderboardType t) { OnDownloadFailed(t); });
}

void LeaderboardWindow::OnDisable() {
    StopCoroutine(rows_);
    // Reads the field instead of calling Source, so closing does not fetch a controller the window
    // never used.
    if (game::LeaderBoardsDataController* source = LeaderBoardsDataController.Get())
        source->OnLeaderboardClose(type);
}

void LeaderboardWindow::ShowState(bool loading, bool failed) {
    if (loadingText) loadingText->SetActive(loading);
    if (failedPanel) failedPanel->SetActive(failed);
}

void LeaderboardWindow::SetUp(LeaderboardType boardType, engine::LeaderboardStart from) {
    // Set before the download is requested, since the handlers compare each answer with it; a late
    // answer for the previous board is then dropped.
    type = boardType;
    start = from;
    if (title) title->gameObject().SetActive(usesTitle);
    game::LeaderBoardsDataController* source = Source();
    const char* key = nullptr;
    engine::LeaderboardTimeSpan span = engine::LeaderboardTimeSpan::AllTime;
    switch (type) {
        case LeaderboardType::daily:
            key = kDailyTitle;
            span = engine::LeaderboardTimeSpan::Daily;
            break;
        case LeaderboardType::weekly:
            key = kWeeklyTitle;
            span = engine::LeaderboardTimeSpan::Weekly;
            break;
        case LeaderboardType::globalRank: key = kGlobalTitle; break;
        // Other board types have no title or time span here, so nothing is downloaded, though type
        // and start have already changed.
        default: return;
    }
    const std::string text = MainLocalizationController::GetString(key);
    if (title) title->SetText(text);
    engine::Log::Info(text);
    ShowState(true, false);
    // Subscribed before the request, so even an immediate answer finds its handler.
    Listen();
    if (source) source->DownloadScores(type, start, maxEntriesShow, span);
}

void LeaderboardWindow::OnLeaderBoardAvailable(LeaderboardType boardType) {
    if (boardType != type || !LeaderBoardsDataController) return;
    entries = LeaderBoardsDataController->GetAllLeaderboardData(type);
    ShowState(false, false);
    RenderLeaderboard();
}

void LeaderboardWindow::OnDownloadFailed(LeaderboardType boardType) {
    if (boardType != type) return;
    // Stops a list still being filled, so no more rows appear behind the failure panel.
    StopCoroutine(rows_);
    ShowState(false, true);
}

void LeaderboardWindow::RenderLeaderboard() {
    if (el_holder) {
        const auto& children = el_holder->children();
        // Goes from the last child to the first, so the indices still to visit stay valid even if
        // a child leaves the list when destroyed. The test before the decrement suits the unsigned
        // index: 3 children give 2, 1, 0, and none gives no pass.
        for (size_t i = children.size(); i-- > 0;) world().Destroy(children[i].get());
    }
    // An earlier routine still waiting between rows would otherwise mix its remaining rows into
    // the new list.
    StopCoroutine(rows_);
    isSetUpComplete = false;
    // In an inactive window the entries are kept but no rows are built, and isSetUpComplete stays
    // false.
    if (isActiveAndEnabled()) rows_ = StartCoroutine(AddRows());
}

const WeeklyRunChallengeData* LeaderboardWindow::ReferenceRun() const {
    const TimedRunController* mode = TimedRunController::OfBoard(type);
    return mode ? mode->curentRun : nullptr;
}

void LeaderboardWindow::TryReferenceRow(bool& shown, int referenceScore, const engine::TemplateRef& element,
                                        const LeaderBoardData* entry) {
    // Places the reference row just before the first entry that scores below it, given rows sorted
    // from the highest. With a reference of 500 and entries 900, 500 and 300, it lands between 500
    // and 300, as a tie passes. A null entry marks the end of the list and skips the comparison.
    if (shown || !element || (entry && entry->displayScore >= referenceScore)) return;
    shown = true;
    if (auto* row = world().Instantiate<LeaderboardsWindow_Element>(*element, el_holder.Get()))
        row->SetUp(referenceScore);
}

engine::Routine LeaderboardWindow::AddRows() {
    // Both flags live in the routine's frame, so they last across the waits and each new render
    // starts with neither row shown.
    bool goodShown = false, badShown = false;
    const WeeklyRunChallengeData* run = ReferenceRun();
    auto references = [&](const LeaderBoardData* entry) {
        if (!run) return;
        // Good is tried before bad, so when both belong at the same spot the good score stands
        // above.
        TryReferenceRow(goodShown, run->GoodScore, goodScore_element, entry);
        TryReferenceRow(badShown, run->BadScore, badScore_element, entry);
    };
    // The routine is suspended between rows, and replacing entries during a wait would invalidate
    // a loop running over it directly; the copy avoids that.
    const std::vector<LeaderBoardData> rows = entries;
    for (const LeaderBoardData& entry : rows) {
        references(&entry);
        if (auto* row = world().Instantiate<LeaderboardsWindow_Element>(*prefab, el_holder.Get()))
            row->SetUp(entry.displayName, entry.displayScore, entry.displayPlace, entry.isPlayer);
        co_await engine::WaitForSeconds{newEntryDelay};
    }
    // Adds the reference rows that no entry fell below; on an empty board both are added here.
    references(nullptr);
    // Set before the event, so its listeners already see the list as complete.
    isSetUpComplete = true;
    OnSetUpComplete.Invoke();
}

std::vector<LocalizedString> LeaderboardWindow::OnLocalizationCollection() const {
    return {{kGlobalTitle, "Global Leaderboard"}, {kWeeklyTitle, "Weekly Leaderboard"},
            {kDailyTitle, "Daily Leaderboard"}};
}

std::vector<std::string> LeaderboardWindow::GetLocalizationIDs() const {
    return {kGlobalTitle, kWeeklyTitle, kDailyTitle};
}

ENGINE_COMPONENT(LeaderboardWindow);

}  // namespace game
