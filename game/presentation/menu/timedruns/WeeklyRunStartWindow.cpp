// The weekly and daily runs' start windows.
#include "game/presentation/menu/timedruns/WeeklyRunStartWindow.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/foundation/localization/MainLocalizationController.h"
#include "game/meta/leaderboards/LeaderboardWindow.h"
#include "game/meta/services/GameServicesController.h"
#include "game/meta/timedruns/TimedRunController.h"
#include "game/meta/timedruns/WeeklyRunChallengeData.h"
#include "game/presentation/menu/ContinueGameButton.h"
#include "game/presentation/menu/timedruns/WeeklyRunSrartButton.h"
#include "game/run/campaign/CompainLevelsData_SO.h"
#include "game/run/challenges/ChallengeRunData.h"

namespace game {

// Fills the start screen of a timed run from the controller that belongs to the window's board.
// Start and each later enable lead to Refresh, which updates the start button, brings the
// controller to the current period's run, opens the leaderboard for a signed-in player and then
// labels the run. The window keeps no copy of the run, only a flag that it has started, so each
// pass reads the controller afresh.
void WeeklyRunStartWindow::Read(engine::FieldReader& r) {
    r.Field("leaderboardWindow", leaderboardWindow);
    r.Field("weeklyRunSrartButton", weeklyRunSrartButton);
    r.Field("modeText", modeText);
    r.Field("ContinueGameButton", ContinueGameButton);
    r.Field("boardType", LeaderboardType);  // "type" names the component's class
}

TimedRunController* WeeklyRunStartWindow::Mode() const { return TimedRunController::OfBoard(LeaderboardType); }

void WeeklyRunStartWindow::Start() {
    started_ = true;
    Refresh();
}

void WeeklyRunStartWindow::OnEnable() {
    // An enable that comes before Start is skipped, because Start does the first Refresh itself;
    // the first showing is thus filled once, not twice.
    if (started_) Refresh();
}

void WeeklyRunStartWindow::Refresh() {
    if (weeklyRunSrartButton) weeklyRunSrartButton->SetUp();
    TimedRunController* mode = Mode();
    if (!mode) return;
    mode->SetCurentRun();  // a new period may have begun while the menu was open
    if (GameServicesController::SignedInClient()) AwakeLeaderboard();
    // Checked only here, so the button and the board are brought up to date even when there is no
    // label or no run to name.
    if (!modeText || !mode->curentRun) return;
    ChallengeRunData* challenge = nullptr;
    CompainLevelsData_SO* campaign = nullptr;
    mode->curentRun->GetChallengeAndCampaign(challenge, campaign);
    int index = 0;
    const auto* holder = ContinueGameButton ? ContinueGameButton->FindHolder(campaign, index) : nullptr;
    // A challenge's name wins over the campaign's difficulty word. The colour below still comes
    // from the campaign's holder, so a challenge played on a known campaign shows the challenge's
    // name in that campaign's colour.
    if (challenge) {
        modeText->SetText(MainLocalizationController::GetString("challenge_name_" + challenge->Name));
    } else if (holder) {
        modeText->SetText(MainLocalizationController::GetString("campaign_dif_" + holder->text));
    }
    if (holder) modeText->color = holder->color;
    // With neither a challenge nor a holder no text was set above, so the label is hidden instead
    // of naming an earlier run; a later Refresh that finds either one shows it again.
    modeText->gameObject().SetActive(challenge || holder);
}

void WeeklyRunStartWindow::AwakeLeaderboard() {
    if (!leaderboardWindow) return;
    leaderboardWindow->gameObject().SetActive(true);
    leaderboardWindow->SetUp(LeaderboardType, engine::LeaderboardStart::TopScores);
}

ENGINE_COMPONENT(WeeklyRunStartWindow);

}  // namespace game
