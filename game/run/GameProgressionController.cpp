// The run's plain default: one level step, and the run's failure.
#include "game/run/GameProgressionController.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "game/board/LevelMapRenderer.h"
#include "game/board/MainGameLevelMapController.h"
#include "game/run/ItemHolder_SO.h"

namespace game {

// Publishes itself as Instance in Awake, then in Start forwards the board hub's defeat and failed
// set-up to OnRunFailed and optionally plays a level. StartLevel sets up, draws and announces the
// level in that order.
void GameProgressionController::Read(engine::FieldReader& r) {
    r.Field("startLevelOnStart", startLevelOnStart);
    r.Field("all_items", all_items);
}

void GameProgressionController::Awake() {
    Instance = this;
}

void GameProgressionController::Start() {
    if (MainGameLevelMapController* main = MainGameLevelMapController::Instance) {
        main->onDefeat.Add(*this, [this] { OnRunFailed.Invoke(); });
        main->SetUpFailed.Add(*this, [this] { OnRunFailed.Invoke(); });
    }
    // Comes after the subscriptions, so a SetUpFailed raised while this level is set up still
    // reaches OnRunFailed.
    if (startLevelOnStart) StartLevel();
}

void GameProgressionController::OnDestroy() {
    // A newer controller may have taken Instance; it must not be cleared by the old one's
    // destruction.
    if (Instance == this) Instance = nullptr;
}

void GameProgressionController::StartLevel() {
    MainGameLevelMapController* main = MainGameLevelMapController::Instance;
    // A failed set-up stops here, so neither the drawing nor levelStarted follows.
    if (!main || !main->SetUpLevel()) return;
    if (main->LevelMapRenderer) main->LevelMapRenderer->StartRenderMap(main->LevelMap);
    main->levelStarted.Invoke();
}

ENGINE_COMPONENT(GameProgressionController);

}  // namespace game
