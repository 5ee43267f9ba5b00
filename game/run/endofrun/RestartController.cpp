// The restart: by key or by button.
#include "game/run/endofrun/RestartController.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "game/foundation/profile/SaveLoadController.h"
#include "game/foundation/runsave/GameLevelSaveLoadController.h"
#include "game/foundation/runsave/UnsavedRunScene.h"
#include "game/run/endofrun/IWinStreak.h"

namespace game {

// Loads the active scene again after a long press of R or a button click. Both routes end in the
// static Restart, which only reloads an unsaved scene, and otherwise first deletes the run save
// and breaks the streak if a run was in it. Update measures the press by adding up frame times in
// curentHold.
void RestartController::Read(engine::FieldReader& r) {
    r.Field("holdTimer", holdTimer);
}

void RestartController::Restart(engine::World& world) {
    // The tutorial and practice play again without touching the saved run or the streak.
    if (UnsavedRunScene::InWorld(world)) {
        if (engine::Scene* scene = world.activeScene()) world.LoadScene(scene->name());
        return;
    }
    // Only a run still in progress (saved) is abandoned: a run already over has counted for the streak.
    bool abandoned = false;
    if (SaveLoadController* store = SaveLoadController::Instance) {
        GameLevelSaveLoadController* run = nullptr;
        if (store->TryGetSaveLoadComponent(run)) {
            // Must be read before the deletion on the next line, which removes the run it asks
            // about.
            abandoned = run->GetSaveData().HasRun();
            run->DeleteSaveData(*store);
        }
    }
    // Without a store or a saved run, abandoned is still false and the streak stays as it is.
    if (IWinStreak* streak = IWinStreak::Find(world); streak && abandoned) streak->RemoveWinstreak();
    // The reload is last, so the save is already deleted when the scene is requested again.
    if (engine::Scene* scene = world.activeScene()) world.LoadScene(scene->name());
}

void RestartController::Update() {
    const engine::Input* input = world().Service<engine::Input>();
    if (!input) return;
    if (input->GetKey(engine::Key::R)) curentHold += time().deltaTime;
    // Letting go resets the count, so short presses do not add up: with holdTimer at 2, two
    // presses of 1.5 seconds do not restart.
    if (input->GetKeyUp(engine::Key::R)) curentHold = 0;
    if (curentHold > holdTimer) {
        // Reset before restarting, so a key that is still down has to be held for the full time
        // again.
        curentHold = 0;
        engine::Log::Info("RESTART");
        InvokeRestart();
    }
}

void RestartAgent::Read(engine::FieldReader& r) {
    r.Field("restartButton", restartButton);
    r.Field("exitButton", exitButton);
}

void RestartAgent::Awake() {
    // Either button may be unset; the other is still bound.
    if (restartButton) restartButton->onClick.Add(*this, [this] { Restart(); });
    if (exitButton) exitButton->onClick.Add(*this, [this] { ExitToDescktop(); });
}

void RestartAgent::ExitToDescktop() {
    world().Quit();
}

ENGINE_COMPONENT(RestartController);
ENGINE_COMPONENT(RestartAgent);

}  // namespace game
