// The victory relay's life and its rule.
#include "game/run/level/GameVictoryController.h"

#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "game/board/hub/MainGameLevelMapController.h"
#include "game/run/level/Normal_VictoryBhaviour.h"

namespace game {

void GameVictoryController::Awake() {
    if (instance && instance != this) {
        world().Destroy(this);
        return;
    }
    instance = this;
}

void GameVictoryController::Start() {
    // A rule set before Start is kept, so the normal rule is only the default. Without a counter
    // that rule hooks nothing.
    if (instance != this || VictoryBehaviour) return;
    MainGameLevelMapController* main = MainGameLevelMapController::Instance;
    SetBehaviour(std::make_unique<Normal_VictoryBhaviour>(main ? main->GameRoomCounter.Get() : nullptr));
}

void GameVictoryController::SetBehaviour(std::unique_ptr<game::VictoryBehaviour> rule) {
    // The old rule is unhooked before the new one is hooked, so two rules never raise the victory
    // for one level.
    if (VictoryBehaviour) VictoryBehaviour->OnRemove();
    VictoryBehaviour = std::move(rule);
    if (VictoryBehaviour) VictoryBehaviour->OnAdd();
}

void GameVictoryController::OnDestroy() {
    // A duplicate must leave the bus and `instance` to the first copy. The bus is static and would
    // otherwise keep its listeners after the scene.
    if (instance != this) return;
    SetBehaviour(nullptr);
    OnVictory.Clear();
    instance = nullptr;
}

ENGINE_COMPONENT(GameVictoryController);

}  // namespace game
