// Pausing and resuming the game clock.
#include "game/run/progression/GamePauseController.h"

#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"

namespace game {

// Keeps the first controller as the shared instance and pauses by setting its world's time scale
// to 0, with the earlier scale held in a static for Resume.
void GamePauseController::Awake() {
    if (Instance) return;
    Instance = this;
    timescale = world().time().timeScale;
}

void GamePauseController::OnDestroy() {
    if (Instance != this) return;
    // Resume reaches the clock through Instance, so it must run before Instance is cleared.
    Resume();
    Instance = nullptr;
}

void GamePauseController::Pause() {
    if (isPaused || !Instance) return;
    engine::Time& time = Instance->world().time();
    isPaused = true;
    // Read before the clock is zeroed: a game running at 0.5 resumes at 0.5.
    timescale = time.timeScale;
    time.timeScale = 0;
    onPauseToggle.Invoke(true);
}

void GamePauseController::Resume() {
    if (!isPaused) return;
    isPaused = false;
    if (Instance) Instance->world().time().timeScale = timescale;
    onPauseToggle.Invoke(false);
}

ENGINE_COMPONENT(GamePauseController);
ENGINE_COMPONENT(PauseObject);

}  // namespace game
