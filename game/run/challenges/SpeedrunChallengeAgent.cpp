// The speed run's timers.
#include "game/run/challenges/SpeedrunChallengeAgent.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "game/board/hub/MainGameLevelMapController.h"
#include "game/run/campaign/LevelData.h"
#include "game/run/level/BossRush_Timer.h"
#include "game/run/progression/GameProgressionController.h"

namespace game {

// Listens to the board and the run from OnSetUp on: a level start may create a countdown, and the
// end of the run holds the timers. OnDestroy lifts that hold, with stoppedTimers_ carrying the
// fact from one to the other.
void SpeedrunChallengeAgent::Read(engine::FieldReader& r) {
    r.Field("secondsTimer", secondsTimer);
    r.Required("timer_prefab", timer_prefab);
}

void SpeedrunChallengeAgent::OnSetUp(GameProgressionController& run, MainGameLevelMapController* main) {
    progression = &run;
    // Without a board no countdown is ever created, but the end of the run still holds the timers.
    if (main) main->levelStarted.Add(*this, [this] { OnLevelStart(); });
    run.OnRunCompleted.Add(*this, [this](GameProgressionController&) { OnRunOver(); });
    run.OnRunFailed.Add(*this, [this](GameProgressionController&) { OnRunOver(); });
}

void SpeedrunChallengeAgent::OnLevelStart() {
    // A step that plays no level of the campaign (a boss rush named by its own data) keeps its own rules.
    const LevelData* level = progression ? progression->GetCurentLevel() : nullptr;
    if (!level || level->hasTimer || !timer_prefab) return;
    if (auto* timer = world().Instantiate<BossRush_Timer>(*timer_prefab)) timer->SetUp(static_cast<float>(secondsTimer));
}

void SpeedrunChallengeAgent::OnRunOver() {
    // The hold isn't tied to the timers created here: it also covers those that levels bring
    // themselves.
    BossRush_Timer::StopAllTimer();
    stoppedTimers_ = true;
}

void SpeedrunChallengeAgent::OnDestroy() {
    // An agent destroyed before the run was over has stopped nothing, so it doesn't lift a hold
    // that isn't its own.
    if (stoppedTimers_) BossRush_Timer::StartAllTimer();
}

ENGINE_COMPONENT(SpeedrunChallengeAgent);

}  // namespace game
