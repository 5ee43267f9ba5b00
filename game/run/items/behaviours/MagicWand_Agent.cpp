// The magic wand's agent.
#include "game/run/items/behaviours/MagicWand_Agent.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "game/board/hub/GameMapRoomUnlockController.h"
#include "game/board/hub/LevelBuses.h"
#include "game/board/hub/LevelMapRenderer.h"
#include "game/board/hub/MainGameLevelMapController.h"
#include "game/map/LevelMap.h"
#include "game/map/Room.h"
#include "game/map/RoomType.h"
#include "game/run/explosions/DestroyLater.h"
#include "game/run/explosions/Explosion.h"
#include "game/run/explosions/ExplosionController.h"

namespace game {

namespace {
// Remembers secret room types and uncovers their rooms whenever the board finishes rendering.
// Awake claims the single Instance and hooks into the hub if there is one; Start tries the hub
// again and restores saved types. Each render end then runs UncoverRoomsOfType for every
// remembered type, which fires a fake blast and shows smoke per room. SaveDataRequest turns the
// list back into ids.
void ShowSmoke(MainGameLevelMapController& hub, const engine::Template* smoke, engine::Vec2Int cell,
               engine::Component& owner) {
    LevelMapRenderer* renderer = hub.LevelMapRenderer.Get();
    if (!renderer || !smoke) return;
    if (engine::GameObject* shown = renderer->CreateObject(*smoke, cell))
        owner.StartCoroutine(DestroyLater(shown, 0.8f));
}
}  // namespace

// Returns how many rooms were blasted, and 0 for a type that is not secret or when the map or a
// controller is missing. Types are compared by address, so the caller must pass the same RoomType
// object that the rooms refer to.
int UncoverRoomsOfType(MainGameLevelMapController& hub, const RoomType& type, const engine::Template* smoke,
                       engine::Component& owner) {
    const LevelMap* map = hub.LevelMap.get();
    const GameMapRoomUnlockController* unlock = hub.GameMapRoomUnlockController.Get();
    ExplosionController* explosions = ExplosionController::Of(hub);
    if (!type.isSecretRoom || !map || !unlock || !explosions) return 0;
    int uncovered = 0;
    // The loop walks a copy, so it stays valid even if a blast changes the map's room list.
    for (const auto& room : std::vector(map->rooms)) {
        // Skipping uncovered rooms makes repeated calls harmless: with three rooms of the type and
        // one already open, two are blasted and 2 is returned.
        if (room->type != &type || unlock->IsUnlocked(*room)) continue;
        auto explosion = std::make_shared<Explosion>();
        explosion->ExplosionController = explosions;
        explosion->position = room->position;
        explosion->Explode_Fake();
        ShowSmoke(hub, smoke, room->position, owner);
        ++uncovered;
    }
    return uncovered;
}

void MagicWand_Agent::Read(engine::FieldReader& r) {
    r.Field("smokePrefab", smokePrefab);
    r.Field("allTypes", allTypes);
}

void MagicWand_Agent::Awake() {
    if (Instance && Instance != this) {
        // Start checks this flag, so a rejected agent neither hooks into the board nor restores
        // types should it still be started.
        duplicate_ = true;
        world().Destroy(&gameObject());
        return;
    }
    Instance = this;
    LoadSavedPart();
    if (game::MainGameLevelMapController* hub = game::MainGameLevelMapController::Instance) TakeBoard(*hub);
}

void MagicWand_Agent::TakeBoard(game::MainGameLevelMapController& hub) {
    MainGameLevelMapController = &hub;
    if (LevelMapRenderer* renderer = hub.LevelMapRenderer.Get())
        renderer->onRenderEnded.Add(*this, [this] { OnLevelStart(); });
    LevelBuses::OnNewLevelFistLoop.Add(*this, [this] { OnBossRushLevel(); });
}

void MagicWand_Agent::Start() {
    if (duplicate_) return;
    // TakeBoard adds listeners, so it runs again only if Awake found no hub; a second run would
    // hook them twice.
    if (!MainGameLevelMapController)
        if (game::MainGameLevelMapController* hub = game::MainGameLevelMapController::Instance) TakeBoard(*hub);
    if (!lastLoadedData || !lastLoadedData->hasUnlocks) return;
    // The saved kinds, once each and in their order, whatever was remembered before the agent started.
    for (int id : lastLoadedData->ids)
        for (const auto& type : allTypes)
            if (type && type->id == id) {
                // An id that matches no entry of allTypes is dropped silently, and AddNewType
                // filters out repeats and types that are not secret.
                AddNewType(type.Get());
                break;
            }
}

void MagicWand_Agent::OnDestroy() {
    // The test keeps a destroyed duplicate from clearing the Instance that belongs to the first
    // agent.
    if (Instance == this) Instance = nullptr;
}

void MagicWand_Agent::AddNewType(const RoomType* type) {
    if (type && type->isSecretRoom && std::find(TypesToUnlock.begin(), TypesToUnlock.end(), type) == TypesToUnlock.end())
        TypesToUnlock.push_back(type);
}

void MagicWand_Agent::AddNewType(const std::vector<const RoomType*>& types) {
    for (const RoomType* type : types) AddNewType(type);
}

void MagicWand_Agent::OnLevelStart() {
    game::MainGameLevelMapController* hub = MainGameLevelMapController.Get();
    if (!hub) return;
    // Copied so that a type remembered during the blasts cannot invalidate the loop; it is handled
    // at the next render end.
    for (const RoomType* type : std::vector(TypesToUnlock)) UncoverRoomsOfType(*hub, *type, smokePrefab.Get(), *this);
}

void MagicWand_Agent::CreateSmoke(engine::Vec2Int cell) {
    if (game::MainGameLevelMapController* hub = MainGameLevelMapController.Get())
        ShowSmoke(*hub, smokePrefab.Get(), cell, *this);
}

std::shared_ptr<MagicWand_SaveData> MagicWand_Agent::SaveDataRequest() {
    auto part = std::make_shared<MagicWand_SaveData>();
    for (const RoomType* type : TypesToUnlock) part->ids.push_back(type->id);
    // With nothing remembered the flag is false, and Start then returns before reading any ids.
    part->hasUnlocks = !part->ids.empty();
    return part;
}

ENGINE_COMPONENT(MagicWand_Agent);

}  // namespace game
