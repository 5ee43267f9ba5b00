// The weekly and daily runs' start buttons.
#include "game/presentation/menu/timedruns/WeeklyRunSrartButton.h"

#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "game/meta/runstart/RunStartDataAgent.h"
#include "game/meta/timedruns/TimedRunController.h"
#include "game/meta/timedruns/WeeklyRunChallengeData.h"
#include "game/presentation/menu/MainMenuUIController.h"
#include "game/presentation/menu/RunStart.h"
#include "game/presentation/ui/SceneLoader.h"
#include "game/run/challenges/ChallengeRunController.h"

namespace game {

void WeeklyRunSrartButton::Read(engine::FieldReader& r) {
    r.Field("MainMenuUIController", MainMenuUIController);
    r.Field("ChallengeRunController", ChallengeRunController);
    r.Field("loader", loader);
    r.Field("timeText", timeText);
    r.Field("Button", Button);
    r.Field("runStartType", runStartType);
    r.Field("startOnClick", startOnClick);
    r.Field("attemptedColor", attemptedColor);
}

TimedRunController* WeeklyRunSrartButton::Mode() const {
    if (runStartType == RunType::daily) return DailyRunController::instance;
    return WeeklyRunController::instance;
}

void WeeklyRunSrartButton::FixedUpdate() { SetUp(); }

void WeeklyRunSrartButton::Awake() {
    if (timeText) openColor_ = timeText->color;  // before anything greys it
}

void WeeklyRunSrartButton::Start() {
    if (!Button) Button = GetComponent<engine::Button>();
    SetUp();
    // Without startOnClick the transition button on the object opens the mode's start window by itself.
    if (Button) Button->onClick.Add(*this, [this] { startOnClick ? static_cast<void>(OnClick()) : SetAgent(); });
}

void WeeklyRunSrartButton::SetUp() {
    const TimedRunController* mode = Mode();
    if (!mode) return;  // the button stays as the designer set it
    // Checked each step: a new period opens the button again while the menu is shown.
    const bool attempted = mode->IsAttmptedThisWeek();
    if (Button) Button->interactable = !attempted;
    if (!timeText) return;
    timeText->color = attempted ? attemptedColor : openColor_;
    if (const TimedRunTimer* timer = mode->Timer()) timeText->SetText(timer->TimeTillNextString());
}

void WeeklyRunSrartButton::SetAgent() {
    RunStartDataAgent* agent = RunStartDataAgent::Instance;
    const TimedRunController* mode = Mode();
    const WeeklyRunChallengeData* run = mode ? mode->RunOfPeriod(mode->PeriodId()) : nullptr;
    if (!agent || !run) return;
    CompainLevelsData_SO* campaign = nullptr;
    ChallengeRunData* challenge = nullptr;
    run->GetChallengeAndCampaign(challenge, campaign);
    agent->SetUp(runStartType == RunType::daily ? RunStartDataAgent::RunType::daily : RunStartDataAgent::RunType::weekly,
                 campaign, challenge);
}

bool WeeklyRunSrartButton::OnClick() {
    TimedRunController* mode = Mode();
    if (!mode) return false;
    CompainLevelsData_SO* campaign = nullptr;
    ChallengeRunData* challenge = nullptr;
    if (!mode->BeginAttempt(campaign, challenge)) {
        SetUp();
        return false;
    }
    if (!StartNewRun(world(), {ChallengeRunController.Get(), challenge, campaign, MainMenuUIController.Get(),
                               loader.Get()})) {
        TimedRunController::EndTimedRuns();  // nothing started: the flags and the held easy mode go
        return false;
    }
    return true;
}

ENGINE_COMPONENT(WeeklyRunSrartButton);

}  // namespace game
