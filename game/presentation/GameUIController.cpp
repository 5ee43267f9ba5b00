// The HUD root's registration and panel positions.
#include "game/presentation/GameUIController.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"

namespace game {

// Keeps the HUD root reachable through Instance, with the newest one taking over, and answers both
// panel positions with the root's own position.
void GameUIController::Read(engine::FieldReader& r) {
    r.Field("gold_prefab", gold_prefab);
}

void GameUIController::Awake() {
    if (Instance && Instance != this) world().Destroy(Instance);
    Instance = this;
}

void GameUIController::OnDestroy() {
    // A replaced root may be destroyed after its successor has registered, so it must not clear
    // the successor's entry.
    if (Instance == this) Instance = nullptr;
}

engine::Vec3 GameUIController::GoldCounterWorldPosition() const {
    return transform().position();
}

engine::Vec3 GameUIController::TrinketPanelWorldPosition() const {
    return transform().position();
}

ENGINE_COMPONENT(GameUIController);

}  // namespace game
