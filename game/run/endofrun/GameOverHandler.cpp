// Opening the game-over screen on defeat.
#include "game/run/endofrun/GameOverHandler.h"

#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "game/board/hub/MainGameLevelMapController.h"
#include "game/run/endofrun/GameOverScreenController.h"
#include "game/run/endofrun/RunHud.h"
#include "game/run/endofrun/StatisticsController.h"

namespace game {

// Opens the defeat window when the hub reports a defeat: Start subscribes to onDefeat, and the
// listener fills the screen from the current statistics. The hub is looked up once, in Start, so
// one that appears later is not listened to.
void GameOverHandler::Start() {
    if (MainGameLevelMapController* main = MainGameLevelMapController::Instance)
        main->onDefeat.Add(*this, [this] { OpenGameOverWindow(); });
}

void GameOverHandler::OpenGameOverWindow() {
    GameOverScreenController* screen = RunHud::DefeatScreen(world());
    // Looked up at the moment of defeat, not in Start; if either the screen or the statistics is
    // absent, the window stays closed.
    const StatisticsController* statistics = StatisticsController::Instance;
    if (!screen || !statistics) return;
    screen->SetUp(*statistics);
}

ENGINE_COMPONENT(GameOverHandler);

}  // namespace game
