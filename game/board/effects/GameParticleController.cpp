// Cell-coloured particles.
#include "game/board/effects/GameParticleController.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "game/board/hub/IBoardProgression.h"
#include "game/board/hub/LevelMapRenderer.h"
#include "game/board/hub/MainGameLevelMapController.h"
#include "game/map/LevelMap.h"
#include "game/map/RoomType.h"

namespace game {

// Spawns short-lived particle objects tinted to match the room on their cell. Both SpawnParticle
// overloads draw a random template and finish in Launch, which paints the colour from GetColor and
// starts the timed removal. GetColor depends on currentBeseColor, which OnlevelStart refreshes
// whenever the hub's levelStarted event fires.
void GameParticleController::Read(engine::FieldReader& r) {
    r.Field("particleObjs", particleObjs);
    r.Field("mainGameLevelMapController", mainGameLevelMapController);
    r.Field("offset", offset);
    r.Field("BackgroundColor", BackgroundColor);
    r.Field("DestroyDelay", DestroyDelay);
}

void GameParticleController::Awake() {
    if (instance && instance != this) {
        world().Destroy(this);
        // Returns before the assignment, so the first component stays the instance.
        return;
    }
    instance = this;
}

void GameParticleController::Start() {
    if (!mainGameLevelMapController) mainGameLevelMapController = MainGameLevelMapController::Instance;
    if (mainGameLevelMapController)
        mainGameLevelMapController->levelStarted.Add(*this, [this] { OnlevelStart(); });
}

void GameParticleController::OnDestroy() {
    // A surplus component is destroyed too, and must not clear the pointer to the one in use.
    if (instance == this) instance = nullptr;
    // The listener captures this component, so it must not stay registered after destruction.
    if (mainGameLevelMapController) mainGameLevelMapController->levelStarted.RemoveAll(*this);
}

void GameParticleController::OnlevelStart() {
    const IBoardProgression* progression = IBoardProgression::Find(world());
    // Without a progression or a current level, the previous base colour stays in use.
    if (auto level = progression ? progression->GetCurentBoardLevel() : std::nullopt)
        currentBeseColor = level->baseColor;
}

engine::Color GameParticleController::GetColor(engine::Vec2Int cell) const {
    const LevelMap* map = mainGameLevelMapController ? mainGameLevelMapController->LevelMap.get() : nullptr;
    const Room* room = map ? map->GetRoom(cell) : nullptr;
    // A missing hub or map ends here as well, and the background colour is returned without the
    // offset.
    if (!room) return BackgroundColor;
    const engine::Color c =
        room->type && room->type->overridesColor ? room->type->colorOfBase : currentBeseColor;
    // A channel of 0.8 with an offset of 0.1 becomes 0.7. Alpha is reduced the same way, so an
    // offset alpha of 0 keeps the opacity.
    return {c.r - offset.r, c.g - offset.g, c.b - offset.b, c.a - offset.a};
}

const engine::Template* GameParticleController::PickTemplate() const {
    // Null for an empty list tells both spawn methods to do nothing.
    if (particleObjs.empty()) return nullptr;
    return particleObjs[engine::Random::Global().Range(0, static_cast<int>(particleObjs.size()))].Get();
}

void GameParticleController::SpawnParticle(engine::Vec2Int cell, engine::Vec3 point) {
    const engine::Template* chosen = PickTemplate();
    engine::GameObject* particle = chosen ? world().Instantiate(*chosen) : nullptr;
    if (!particle) return;
    particle->transform().SetPosition(point);
    particle->transform().localRotation = 0;
    Launch(*particle, cell);
}

// Leaves placement to the board renderer, so without one nothing is spawned; the overload with a
// point does not need it.
void GameParticleController::SpawnParticle(engine::Vec2Int cell) {
    LevelMapRenderer* renderer =
        mainGameLevelMapController ? mainGameLevelMapController->LevelMapRenderer.Get() : nullptr;
    const engine::Template* chosen = PickTemplate();
    if (engine::GameObject* particle = chosen && renderer ? renderer->CreateObject(*chosen, cell) : nullptr)
        Launch(*particle, cell);
}

void GameParticleController::Launch(engine::GameObject& particle, engine::Vec2Int cell) {
    const engine::Color color = GetColor(cell);
    for (auto* sprite : particle.GetComponentsInChildren<engine::SpriteRenderer>(true)) sprite->color = color;
    for (auto* emitter : particle.GetComponentsInChildren<engine::ParticleEmitter>(true))
        emitter->color = color;
    // The timer runs on this controller rather than on the particle object.
    StartCoroutine(DestroyLater(&particle));
}

engine::Routine GameParticleController::DestroyLater(engine::Ref<engine::GameObject> particle) {
    co_await engine::WaitForSeconds{DestroyDelay};
    // The particle may have been destroyed by something else during the wait, so the reference is
    // tested again.
    if (particle) world().Destroy(particle.Get());
}

ENGINE_COMPONENT(GameParticleController);

}  // namespace game
