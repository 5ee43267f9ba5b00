// The stand-in campaign: one level after another.
#include "game/presentation/LevelLoop.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "game/board/MainGameLevelMapController.h"
#include "game/generation/LevelGenerationController.h"
#include "game/generation/LevelGeneratorParams.h"
#include "game/run/GameProgressionController.h"

namespace game {

// Runs levels in a chain driven by the board's events. Start subscribes to victory, defeat and
// failed set-up, then starts the first level; each event starts a coroutine that waits and then
// moves on. A win or a failed set-up advances the index in the same scene, while a defeat reloads
// the active scene.
void LevelLoop::Read(engine::FieldReader& r) {
    r.Field("levels", levels);
    r.Field("nextLevelDelay", nextLevelDelay);
    r.Field("restartDelay", restartDelay);
}

void LevelLoop::Start() {
    MainGameLevelMapController* main = MainGameLevelMapController::Instance;
    // Without both of them nothing is subscribed and no level starts.
    if (!main || !GameProgressionController::Instance) {
        engine::Log::Error("The level loop needs the board hub and the progression in its scene");
        return;
    }
    main->onVictory.Add(*this, [this] { next_ = StartCoroutine(AfterWin()); });
    main->onDefeat.Add(*this, [this] { next_ = StartCoroutine(AfterLoss()); });
    main->SetUpFailed.Add(*this, [this] { next_ = StartCoroutine(AfterWin()); });  // skipped
    StartCurentLevel();
}

void LevelLoop::StartCurentLevel() {
    MainGameLevelMapController* main = MainGameLevelMapController::Instance;
    // The index is not checked here, so curentLevel must lie within the list. With an empty list
    // the generator keeps the parameters it has.
    if (!levels.empty() && main && main->LevelGenerationController)
        main->LevelGenerationController->LevelGeneratorParams = levels[static_cast<size_t>(curentLevel)];
    if (GameProgressionController::Instance) GameProgressionController::Instance->StartLevel();
}

engine::Routine LevelLoop::AfterWin() {
    co_await engine::WaitForSeconds{nextLevelDelay};
    // With three levels, index 2 becomes (2 + 1) % 3 = 0. The empty check also avoids a division
    // by zero.
    if (!levels.empty()) curentLevel = (curentLevel + 1) % static_cast<int>(levels.size());
    StartCurentLevel();
}

engine::Routine LevelLoop::AfterLoss() {
    co_await engine::WaitForSeconds{restartDelay};
    if (const engine::Scene* scene = world().activeScene()) world().LoadScene(scene->name());
}

ENGINE_COMPONENT(LevelLoop);

}  // namespace game
