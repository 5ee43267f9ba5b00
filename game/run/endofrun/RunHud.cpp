// Finding the end-of-run screens.
#include "game/run/endofrun/RunHud.h"

#include "engine/core/World.h"
#include "game/run/endofrun/GameOverScreenController.h"

namespace game {

namespace {
// Finds an end-of-run window by its game object's name, because defeat and victory share one
// component type and the type alone cannot tell them apart. The first match wins, and callers must
// handle null when no object bears the name.
GameOverScreenController* ScreenNamed(const engine::World& world, const char* name) {
    for (GameOverScreenController* screen : world.FindObjectsOfType<GameOverScreenController>(true))
        if (screen->gameObject().name == name) return screen;
    return nullptr;
}
}  // namespace

GameOverScreenController* RunHud::DefeatScreen(const engine::World& world) {
    return ScreenNamed(world, "GameOverScreen");
}

GameOverScreenController* RunHud::VictoryScreen(const engine::World& world) {
    return ScreenNamed(world, "VictoryScreen");
}

}  // namespace game
