// Finding the run's HUD pieces.
#include "game/run/endofrun/RunHud.h"

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "game/presentation/hud/GameUIController.h"
#include "game/presentation/windows/ScreenTransitionController.h"
#include "game/run/endofrun/GameOverScreenController.h"

namespace game {

namespace {
GameOverScreenController* ScreenNamed(const engine::World& world, const char* name) {
    for (GameOverScreenController* screen : world.FindObjectsOfType<GameOverScreenController>(true))
        if (screen->gameObject().name == name) return screen;
    return nullptr;
}
}  // namespace

ScreenTransitionController* RunHud::TransitionScreen(const engine::World& world) {
    return world.FindObjectOfType<ScreenTransitionController>(true);
}

GameOverScreenController* RunHud::DefeatScreen(const engine::World& world) {
    return ScreenNamed(world, "GameOverScreen");
}

GameOverScreenController* RunHud::VictoryScreen(const engine::World& world) {
    return ScreenNamed(world, "VictoryScreen");
}

engine::GameObject* RunHud::GameLayer(const engine::World& world) {
    if (const GameUIController* hud = GameUIController::Instance)
        if (engine::GameObject* layer = hud->GetCanvasHolder(GameUIController::UIRenderType::GameUI))
            return layer;
    for (engine::Canvas* canvas : world.FindObjectsOfType<engine::Canvas>(true))
        if (canvas->layer == engine::CanvasLayer::GameUI) return &canvas->gameObject();
    return nullptr;
}

}  // namespace game
