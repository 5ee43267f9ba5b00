// The main menu's leaderboards.
#include "game/meta/leaderboards/MainMenu_StatsWindow.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/meta/leaderboards/LeaderboardWindow.h"
#include "game/meta/services/GameServicesController.h"
#include "game/meta/services/GameServicesGlobalLeaderboardsController.h"

namespace game {

// Switches between three leaderboard windows by activating one and hiding the others, and fills
// the player's global score and rank. Awake ties each window's completion event to a downloaded
// flag and the tab buttons to the Open_ methods, which all end in Open. Open reads the flag to
// decide whether the board must be asked for. Start opens the global tab the first time, OnEnable
// on later openings.
void MainMenu_StatsWindow::Read(engine::FieldReader& r) {
    r.Required("GlobalLeaderboard", GlobalLeaderboard);
    r.Required("WeeklyLeaderboard", WeeklyLeaderboard);
    r.Required("DailyLeaderboard", DailyLeaderboard);
    r.Field("globalScore", globalScore);
    r.Field("globalRank", globalRank);
    r.Field("globalTab", globalTab);
    r.Field("weeklyTab", weeklyTab);
    r.Field("dailyTab", dailyTab);
}

void MainMenu_StatsWindow::Awake() {
    // The flag is set when every row is shown, not when the board is asked for, so a tab left
    // halfway asks again the next time it is opened. The inner lambda's reference is bound to the
    // member itself, so it outlives this call.
    auto flag = [this](const engine::Ref<LeaderboardWindow>& window, bool& downloaded) {
        if (window) window->OnSetUpComplete.Add(*this, [&downloaded] { downloaded = true; });
    };
    flag(GlobalLeaderboard, downloadedGlobal);
    flag(WeeklyLeaderboard, downloadedWeekly);
    flag(DailyLeaderboard, downloadedDaily);
    if (globalTab) globalTab->onClick.Add(*this, [this] { Open_Global(); });
    if (weeklyTab) weeklyTab->onClick.Add(*this, [this] { Open_Weekly(); });
    if (dailyTab) dailyTab->onClick.Add(*this, [this] { Open_Daily(); });
}

void MainMenu_StatsWindow::Start() {
    for (LeaderboardWindow* window : {GlobalLeaderboard.Get(), WeeklyLeaderboard.Get(), DailyLeaderboard.Get()})
        if (window) window->gameObject().SetActive(false);
    if (GameServicesController::SignedInClient()) Open_Global();
}

void MainMenu_StatsWindow::OnEnable() {
    if (!GameServicesController::SignedInClient()) return;
    SetGLobalRankText();
    // The first opening waits for Start, which hides the tabs first.
    if (started()) StartCoroutine(OpenGlobalAtEndOfFrame());
}

// Drops a pending OpenGlobalAtEndOfFrame, so a window closed within the same frame does not open
// its tab afterwards.
void MainMenu_StatsWindow::OnDisable() {
    StopAllCoroutines();
}

engine::Routine MainMenu_StatsWindow::OpenGlobalAtEndOfFrame() {
    co_await engine::EndOfFrame{};
    Open_Global();
}

void MainMenu_StatsWindow::Open(LeaderboardWindow* shown, LeaderboardType type, bool downloaded) {
    // The window to show is left out of the hiding, so pressing the button of the tab already open
    // does not switch it off and on again. A null window hides all three and asks for nothing.
    for (LeaderboardWindow* window : {GlobalLeaderboard.Get(), WeeklyLeaderboard.Get(), DailyLeaderboard.Get()})
        if (window && window != shown) window->gameObject().SetActive(false);
    if (!shown) return;
    shown->gameObject().SetActive(true);
    if (!downloaded) shown->SetUp(type, engine::LeaderboardStart::PlayerCentered);
}

void MainMenu_StatsWindow::Open_Global() { Open(GlobalLeaderboard.Get(), LeaderboardType::globalRank, downloadedGlobal); }
void MainMenu_StatsWindow::Open_Weekly() { Open(WeeklyLeaderboard.Get(), LeaderboardType::weekly, downloadedWeekly); }
void MainMenu_StatsWindow::Open_Daily() { Open(DailyLeaderboard.Get(), LeaderboardType::daily, downloadedDaily); }

void MainMenu_StatsWindow::SetGLobalRankText() {
    GameServicesGlobalLeaderboardsController* rank = GameServicesGlobalLeaderboardsController::Instance;
    if (!rank || !GameServicesController::SignedInClient()) return;
    if (rank->isScoreReady) {
        if (globalScore) globalScore->SetText(std::to_string(rank->playerGlobalScore));
        if (globalRank) globalRank->SetText("#" + std::to_string(rank->playerGlobalRank));
        return;
    }
    // OnEnable comes here each time the window opens, and the flag keeps that to one listener:
    // three openings before the score arrives still add only one.
    if (waitingForRank_) return;
    waitingForRank_ = true;
    rank->OnScoreReady.Add(*this, [this] {
        // A score that arrives while the window is closed is not written now; the next OnEnable
        // calls this method again.
        if (gameObject().activeInHierarchy()) SetGLobalRankText();
    });
}

ENGINE_COMPONENT(MainMenu_StatsWindow);

}  // namespace game
