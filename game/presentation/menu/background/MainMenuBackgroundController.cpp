// The drifting boards and the floating motes of the menu's background.
#include "game/presentation/menu/background/MainMenuBackgroundController.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "game/presentation/menu/background/FloatingBoards.h"

namespace game {

// Sends boards drifting over the menu and keeps motes moving in a vertical loop. The controller's
// Start spawns the opening batch, then FixedUpdate counts down and calls TrySpawnLevel, which
// draws a layer and passes it to SpawnLevel to build a floater with a board inside. isStart and
// tempPositions steer GetSpawnPosition: the opening picks may repeat, later ones use positions up.
// SpaceParticle works apart from this, moving in Update and wrapping around in FixedUpdate.
void MainMenuBackgroundController::FloatLayer::Read(engine::FieldReader& r) {
    r.Field("direction", direction);
    r.Field("orderLayer", orderLayer);
    r.Field("speed", speed);
    r.Field("destroyDelay", destroyDelay);
    r.Field("size", size);
    r.Field("color", color);
    r.Field("appearValue", appearValue);
}

void MainMenuBackgroundController::Read(engine::FieldReader& r) {
    r.Field("spawnPositions", spawnPositions);
    r.Field("startPositions", startPositions);
    r.Field("gmLevels", gmLevels);
    r.Field("Floater", Floater);
    r.Field("floatingLevels", floatingLevels);
    r.Field("tryToGenDelay", tryToGenDelay);
    r.Field("delay", delay);
    r.Field("spawnCountOnStart", spawnCountOnStart);
    r.Field("minPositionsCountToRefresh", minPositionsCountToRefresh);
}

void MainMenuBackgroundController::Start() {
    // The list must be filled before the loop, and isStart must stay true until after it, because
    // each spawn reads both through GetSpawnPosition.
    tempPositions = startPositions;
    for (int i = 0; i < spawnCountOnStart; ++i) TrySpawnLevel();
    isStart = false;
}

void MainMenuBackgroundController::FixedUpdate() {
    // The starting value of delay is the wait before the first timed spawn; at zero that spawn
    // comes on the first fixed step.
    if (delay > 0) {
        delay -= time().fixedDeltaTime;
        return;
    }
    TrySpawnLevel();
    // The wait restarts even when no layer was drawn or no board was made, so a failed try is not
    // repeated on the next step.
    delay = tryToGenDelay;
}

const MainMenuBackgroundController::FloatLayer* MainMenuBackgroundController::LayerFor(float r) const {
    // The layers must be listed by rising appearValue, since the first match wins. With 0.2, 0.6
    // and 1, a draw of 0.5 fails the first and picks the second, which so gets 40% of the draws. A
    // draw above the last threshold picks none and nothing is spawned.
    for (const FloatLayer& layer : floatingLevels)
        if (layer.appearValue >= r) return &layer;
    return nullptr;
}

void MainMenuBackgroundController::TrySpawnLevel() {
    if (const FloatLayer* layer = LayerFor(engine::Random::Global().Value())) SpawnLevel(*layer);
}

void MainMenuBackgroundController::SpawnLevel(const FloatLayer& layer) {
    if (!Floater || gmLevels.empty()) return;
    auto* floater = world().Instantiate<FloatInDirection>(*Floater, &gameObject());
    if (!floater) return;
    floater->direction = layer.direction;
    floater->speed = layer.speed;
    // The timer is set before a board is chosen, so a floater that ends up without one is still
    // destroyed.
    floater->SetTimer(layer.destroyDelay);
    floater->transform().localScale = layer.size;
    const engine::TemplateRef board = gmLevels[static_cast<size_t>(
        engine::Random::Global().Range(0, static_cast<int>(gmLevels.size())))];
    if (!board) return;
    engine::GameObject* level = world().Instantiate(*board, &floater->gameObject());
    if (!level) return;
    // The board is placed, not the floater; as the floater's child it drifts and scales with it.
    level->transform().SetPosition(GetSpawnPosition());
    if (auto* floating = level->GetComponent<FloatingLevel>()) {
        // Can be called right after creation: a board that has not started yet stores both changes
        // and applies them in its own Start.
        floating->ChangeColor(layer.color);
        floating->ChangeOrderInLayer(layer.orderLayer);
    }
}

engine::Vec3 MainMenuBackgroundController::GetSpawnPosition() {
    auto& random = engine::Random::Global();
    if (isStart) {
        if (tempPositions.empty()) return transform().position();
        // The pick stays in the list, so two opening boards may share a position.
        const auto& at = tempPositions[static_cast<size_t>(random.Range(0, static_cast<int>(tempPositions.size())))];
        return at ? at->transform().position() : transform().position();
    }
    // Refills before picking. With five spawn positions and a minimum of 2, three picks leave 2,
    // and the next call goes back to all five.
    if (static_cast<int>(tempPositions.size()) <= minPositionsCountToRefresh) tempPositions = spawnPositions;
    if (tempPositions.empty()) return transform().position();
    const auto index = static_cast<size_t>(random.Range(0, static_cast<int>(tempPositions.size())));
    // Copied out because the erase below would invalidate a reference into the list.
    const engine::Ref<engine::GameObject> at = tempPositions[index];
    tempPositions.erase(tempPositions.begin() + static_cast<std::ptrdiff_t>(index));
    return at ? at->transform().position() : transform().position();
}

void SpaceParticle::Read(engine::FieldReader& r) {
    r.Field("despawnPoint", despawnPoint);
    r.Field("spawnPoint", spawnPoint);
    r.Field("PositionVelocity", PositionVelocity);
    r.Field("RotationVelocity", RotationVelocity);
    r.Field("isMovingDown", isMovingDown);
}

void SpaceParticle::Update() {
    const float dt = time().deltaTime;
    engine::Transform& t = transform();
    t.localPosition = isMovingDown ? t.localPosition - PositionVelocity * dt : t.localPosition + PositionVelocity * dt;
    t.localRotation += RotationVelocity.z * dt;
}

void SpaceParticle::FixedUpdate() {
    if (!despawnPoint || !spawnPoint) return;
    engine::Transform& t = transform();
    const engine::Vec3 at = t.position();
    const float limit = despawnPoint->transform().position().y;
    // Still short of the limit, nothing happens. Moving down with a limit of -6, a mote at -5.9
    // goes on and one at -6 wraps. Only its height changes; x and z are kept.
    if (isMovingDown ? at.y > limit : at.y < limit) return;
    t.SetPosition({at.x, spawnPoint->transform().position().y, at.z});
}

ENGINE_COMPONENT(MainMenuBackgroundController);
ENGINE_COMPONENT(SpaceParticle);

}  // namespace game
