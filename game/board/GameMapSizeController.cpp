// Registration of the board size controller.
#include "game/board/GameMapSizeController.h"

#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"

namespace game {

void GameMapSizeController::Awake() {
    if (Instance && Instance != this) {
        world().Destroy(this);
        return;
    }
    Instance = this;
}

ENGINE_COMPONENT(GameMapSizeController);

}  // namespace game
