// The timed run's agent in the level scene.
#include "game/meta/score/WeeklyRunAgent.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "game/foundation/runsave/AutoSaveController.h"
#include "game/meta/score/ScoreCollectionController.h"
#include "game/meta/score/WeeklyRunEndWindow.h"
#include "game/meta/timedruns/TimedRunController.h"
#include "game/run/player/IGameHud.h"
#include "game/run/progression/GameProgressionController.h"

namespace game {

// Decides at scene start whether the run is weekly, daily or neither, and ties the run's end to
// the end window. Start sets the two mode flags, and OnDestroy relies on them later to know
// whether there is a timed run to end. Winning and losing both lead to OnRunOver, which acts on
// the first call only.
void WeeklyRunAgent::Read(engine::FieldReader& r) {
    r.Required("prefab", prefab);
    r.Field("AutoSaveController", AutoSaveController);
}

void WeeklyRunAgent::Start() {
    collector = GetComponent<ScoreCollectionController>();
    WeeklyRunController = WeeklyRunController::instance;
    const TimedRunController* playing = TimedRunController::Playing();
    // The null test on playing comes first: with no mode playing and no weekly controller, two
    // null pointers would compare equal and a normal run would pass for a weekly one.
    isWeekly = playing && playing == game::WeeklyRunController::instance;
    isDaily = playing && playing == DailyRunController::instance;
    if (!isWeekly && !isDaily) {
        world().Destroy(&gameObject());
        return;
    }
    if (!AutoSaveController) AutoSaveController = world().FindObjectOfType<game::AutoSaveController>(true);
    if (AutoSaveController) AutoSaveController->useSave = false;
    if (GameProgressionController* progression = GameProgressionController::Instance) {
        progression->OnRunCompleted.Add(*this, [this](GameProgressionController&) { OnRunOver(true); });
        progression->OnRunFailed.Add(*this, [this](GameProgressionController&) { OnRunOver(false); });
    }
}

void WeeklyRunAgent::OnRunOver(bool won) {
    if (over_) return;
    // Set before the window is created, so a later win or loss event opens no second window, even
    // when this attempt fails.
    over_ = true;
    IGameHud* hud = IGameHud::Find(world());
    engine::GameObject* layer = hud ? hud->GetCanvasHolder(IGameHud::UIRenderType::OnTopUI) : nullptr;
    auto* window = prefab ? world().Instantiate<WeeklyRunEndWindow>(*prefab, layer) : nullptr;
    if (!window) {
        engine::Log::Error("The timed run's end window cannot be opened");
        return;
    }
    window->SetUp(won, isWeekly, collector);
}

void WeeklyRunAgent::OnDestroy() {
    if (isWeekly || isDaily) TimedRunController::EndTimedRuns();
}

ENGINE_COMPONENT(WeeklyRunAgent);

}  // namespace game
