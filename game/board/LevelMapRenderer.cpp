// The board renderer's drawing steps.
#include "game/board/LevelMapRenderer.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "game/board/GameMapRoomUnlockController.h"
#include "game/board/GridMap.h"
#include "game/board/LevelMap.h"
#include "game/board/MainGameLevelMapController.h"
#include "game/board/RoomType.h"
#include "game/board/Room_GM.h"

namespace game {

// Turns the rooms of a level map into view objects. StartRenderMap runs a coroutine that hands the
// rooms one at a time to RenderRoom, which lets only unlocked rooms through to CreateRoomView. The
// views collect in `rooms`, where TryGetRoom_GM looks them up, until the hub's onLevelOver event
// has ClearAll destroy them.
void LevelMapRenderer::Read(engine::FieldReader& r) {
    r.Field("grid", grid);
    r.Field("waitTimeTileGeneration", waitTimeTileGeneration);
    r.Field("roomUnlockController", roomUnlockController);
    r.Field("roomViewTemplate", roomViewTemplate);
}

void LevelMapRenderer::Awake() {
    if (!roomUnlockController)
        roomUnlockController = GetComponentInChildren<GameMapRoomUnlockController>(true);
}

void LevelMapRenderer::Start() {
    MainGameLevelMapController* main = MainGameLevelMapController::Instance;
    if (!main) return;
    if (!roomUnlockController) roomUnlockController = main->GameMapRoomUnlockController;
    main->onLevelOver.Add(*this, [this] { ClearAll(); });
}

void LevelMapRenderer::StartRenderMap(std::shared_ptr<game::LevelMap> map) {
    levelMap = map;
    // The coroutine holds its own shared pointer, so the map it walks stays alive between waits
    // even if `levelMap` is replaced meanwhile.
    StartCoroutine(RenderMapRoutine(std::move(map)));
}

engine::Routine LevelMapRenderer::RenderMapRoutine(std::shared_ptr<game::LevelMap> map) {
    onRenderStarted.Invoke();
    onRenderIsAll.Invoke(false);
    // A null map skips the loop, yet onRenderStarted and onRenderEnded still fire as a pair.
    for (size_t i = 0; map && i < map->rooms.size(); ++i) {
        RenderRoom(*map->rooms[i]);
        // The wait follows locked rooms too: 20 rooms at 0.05 take about one second however many
        // are drawn.
        co_await engine::WaitForSeconds{waitTimeTileGeneration};
    }
    onRenderEnded.Invoke();
}

void LevelMapRenderer::RenderRoom(const Room& room) {
    // Without an unlock controller no room counts as unlocked, so nothing is drawn.
    if (!roomUnlockController || !roomUnlockController->IsUnlocked(room)) return;
    CreateRoomView(room);
}

void LevelMapRenderer::CreateRoomView(const Room& room) {
    const engine::Template* view = room.type && room.type->customRenderObject && room.type->renderObject
                                       ? room.type->renderObject.Get()
                                       : roomViewTemplate.Get();
    engine::GameObject* object = view ? world().Instantiate(*view, &gameObject()) : nullptr;
    // When no template yields an object, a bare one stands in, so the room still gets a view that
    // can be found and reported.
    if (!object) object = world().CreateObject("Room", &gameObject());
    Room_GM* gm = object->GetComponent<Room_GM>();
    if (!gm) gm = object->AddComponent<Room_GM>();
    if (grid) object->transform().SetPosition(grid->GetCellCenter(room.position));
    // The anchor and the entry in `rooms` must be set before onRoomRender, because a listener may
    // look the new view up by position.
    gm->position = room.position;
    rooms.push_back(gm);
    onRoomRender.Invoke(*gm);
}

void LevelMapRenderer::ClearAll() {
    for (const auto& view : rooms)
        if (view) world().Destroy(&view->gameObject());
    rooms.clear();
}

// Compares anchor cells only, so for another cell of a large room the caller must first get the
// room and pass its position. `room` is null whenever the result is false.
bool LevelMapRenderer::TryGetRoom_GM(engine::Vec2Int position, Room_GM*& room) const {
    room = nullptr;
    for (const auto& view : rooms)
        if (view && view->position == position) {
            room = view.Get();
            return true;
        }
    return false;
}

engine::GameObject* LevelMapRenderer::CreateObject(const engine::Template& object, engine::Vec2Int cell) {
    engine::GameObject* created = world().Instantiate(object, &gameObject());
    if (!created) return nullptr;
    if (grid) created->transform().SetPosition(grid->GetCellCenter(cell));
    // Drops any rotation that came with the template.
    created->transform().localRotation = 0;
    return created;
}

engine::GameObject* LevelMapRenderer::CreateObject(const engine::Template& object, engine::Vec2Int cell,
                                                   engine::Vec3 size) {
    engine::GameObject* created = CreateObject(object, cell);
    if (created) created->transform().localScale = size;
    return created;
}

ENGINE_COMPONENT(LevelMapRenderer);

}  // namespace game
