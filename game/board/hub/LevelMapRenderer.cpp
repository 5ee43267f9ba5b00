// The board renderer's drawings and drawing steps.
#include "game/board/hub/LevelMapRenderer.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "game/board/hub/GameMapRoomUnlockController.h"
#include "game/board/hub/GameTilemapController.h"
#include "game/board/hub/MainGameLevelMapController.h"
#include "game/board/views/Room_GM.h"
#include "game/generation/settings/LevelGenerator.h"
#include "game/generation/settings/LevelGeneratorParams.h"
#include "game/generation/settings/RoomLayoutPicker.h"
#include "game/input/InputListener.h"
#include "game/map/GridMap.h"
#include "game/map/LevelMap.h"
#include "game/map/RoomType.h"
#include "game/map/Room_Figure.h"

namespace game {

// Turns a level map into room views and keeps them in the rooms list. A full drawing begins with
// ClearAll, then BeginDrawing stores the map, base colour and start cells that the later steps
// read. The rooms are then drawn one by one in a coroutine or all in one call, both through
// DrawRoom, which decides whether a room may be seen, and CreateRoomView, which builds at most one
// view per position. The input listener is switched on for a drawing and off when it ends or is
// stopped.
void LevelMapRenderer::Read(engine::FieldReader& r) {
    r.Field("LevelGeneratorParams", LevelGeneratorParams);
    r.Field("renderSecretRoomsOnStart", renderSecretRoomsOnStart);
    r.Field("grid", grid);
    r.Field("selectTile", selectTile);
    r.Field("cam", cam);
    r.Field("waitTimeTileGeneration", waitTimeTileGeneration);
    r.Field("roomUnlockController", roomUnlockController);
    r.Field("InputListener", InputListener);
    r.Field("StartRoomBaseColor", StartRoomBaseColor);
    r.Field("roomViewTemplate", roomViewTemplate);
}

void LevelMapRenderer::Awake() {
    if (!roomUnlockController)
        roomUnlockController = GetComponentInChildren<GameMapRoomUnlockController>(true);
    if (!InputListener) InputListener = GetComponent<game::InputListener>();
}

void LevelMapRenderer::Start() {
    // A drawing may have begun before Start runs; its listener must then stay on.
    if (!drawing_) SetListenerEnabled(false);
    MainGameLevelMapController* main = MainGameLevelMapController::Instance;
    if (!main) return;
    // A second chance for the case where Awake found no unlock controller among the children.
    // Without one, IsUncovered is false for every room.
    if (!roomUnlockController) roomUnlockController = main->GameMapRoomUnlockController;
    main->onLevelOver.Add(*this, [this] { ClearAll(); });
    main->onDefeat.Add(*this, [this] {
        SetListenerEnabled(false);
        RenderNotUnlockedAllSecretRooms();
    });
}

// --- drawings ---

std::optional<BoardLevelData> LevelMapRenderer::CurrentLevel() const {
    const IBoardProgression* progression = IBoardProgression::Find(world());
    return progression ? progression->GetCurentBoardLevel() : std::nullopt;
}

void LevelMapRenderer::BeginDrawing(std::shared_ptr<game::LevelMap> map,
                                    const std::optional<BoardLevelData>& level) {
    levelMap = std::move(map);
    // With no level data the colour of the previous drawing, or the default, stays in use.
    if (level) baseRenderColor = level->baseColor;
    const game::LevelGenerator* generator =
        level && level->generatorParams ? level->generatorParams->LevelGenerator.Get() : nullptr;
    // The generator's start cells take precedence over those stored in the map. They must be set
    // before the first room is drawn, because IsStart compares against them.
    if (generator)
        startCells_ = generator->GetStartRooms();
    else
        startCells_ = levelMap ? levelMap->startRooms : std::vector<engine::Vec2Int>{};
}

void LevelMapRenderer::StartRenderMap(std::shared_ptr<game::LevelMap> map) {
    // Stops a drawing still in progress before the new map is taken; otherwise the old routine
    // would go on adding its rooms among the new ones.
    ClearAll();
    BeginDrawing(std::move(map), CurrentLevel());
    // The routine gets its own copy of the room list, so changes to the map during the waits
    // neither disturb the loop nor free a room it has yet to draw.
    drawing_ =
        StartCoroutine(RenderMapRoutine(levelMap ? levelMap->rooms : std::vector<std::shared_ptr<Room>>{}));
}

engine::Routine LevelMapRenderer::RenderMapRoutine(std::vector<std::shared_ptr<Room>> order) {
    SetListenerEnabled(true);
    onRenderStarted.Invoke();
    onRenderIsAll.Invoke(false);
    // Every room takes its wait, also a covered secret room that draws nothing.
    for (const auto& room : order) {
        RenderRoom(*room, IsStart(*room));
        // The last room is followed by a wait too: 12 rooms at 0.1 seconds take about 1.2 seconds
        // before onRenderEnded.
        co_await engine::WaitForSeconds{waitTimeTileGeneration};
    }
    // A drawing stopped midway does not get here, so onRenderEnded is not raised for it and
    // StopDrawing has to switch the listener off itself.
    onRenderEnded.Invoke();
    SetListenerEnabled(false);
}

void LevelMapRenderer::RenderAll(std::shared_ptr<game::LevelMap> map, bool skipAnim, bool invokeEvents) {
    ClearAll();
    BeginDrawing(std::move(map), CurrentLevel());
    DrawAllAtOnce(skipAnim, invokeEvents);
}

void LevelMapRenderer::RenderAll(std::shared_ptr<game::LevelMap> map, const BoardLevelData& level) {
    ClearAll();
    BeginDrawing(std::move(map), level);
    DrawAllAtOnce(false, true);
}

void LevelMapRenderer::DrawAllAtOnce(bool skipAnim, bool invokeEvents) {
    SetListenerEnabled(true);
    if (invokeEvents) onRenderStarted.Invoke();
    // Raised even when invokeEvents is false, which silences only the start and end events.
    onRenderIsAll.Invoke(true);
    // Loops over a copy, because onRoomRender listeners run inside the loop and could change the
    // map's list.
    if (levelMap)
        for (const auto& room : std::vector<std::shared_ptr<Room>>(levelMap->rooms))
            DrawRoom(*room, IsStart(*room), skipAnim);
    if (invokeEvents) onRenderEnded.Invoke();
    SetListenerEnabled(false);
}

void LevelMapRenderer::StopDrawing() {
    drawing_.Stop();
    SetListenerEnabled(false);
}

void LevelMapRenderer::SetListenerEnabled(bool enabled) {
    if (InputListener) InputListener->SetEnabled(enabled);
}

void LevelMapRenderer::ClearAll() {
    StopDrawing();
    // Only views in the rooms list are destroyed. Objects made by CreateObject are not in it and
    // remain, as do levelMap and the start cells.
    for (const auto& view : rooms)
        if (view) world().Destroy(&view->gameObject());
    rooms.clear();
}

void LevelMapRenderer::RenderNotUnlockedAllSecretRooms() {
    if (!levelMap) return;
    // Goes past the uncovered test on purpose, since these rooms are still covered. Secret rooms
    // already drawn through renderSecretRoomsOnStart keep their view and get no second one.
    for (const auto& room : std::vector<std::shared_ptr<Room>>(levelMap->rooms))
        if (room->IsSecret() && !IsUncovered(*room)) RenderRoom_Unsafe(*room);
}

void LevelMapRenderer::DeleteNotUnlockedSecretRooms() {
    std::erase_if(rooms, [this](const engine::Ref<Room_GM>& view) {
        if (!view || !levelMap) return false;
        const Room* room = levelMap->GetRoom(view->position);
        // The position must match because the lookup is by cell and may give a room whose own
        // position is elsewhere. For a view at (4,2), a room positioned at (4,1) is not its room,
        // so the view is kept.
        if (!room || room->position != view->position || !room->IsSecret() || IsUncovered(*room)) return false;
        world().Destroy(&view->gameObject());
        return true;
    });
}

// --- drawing steps ---

void LevelMapRenderer::RenderRoom(const Room& room) {
    // Draws the room as an ordinary one even if it lies on a start cell; the overload with isStart
    // leaves that choice to the caller.
    DrawRoom(room, false, false);
}

void LevelMapRenderer::RenderRoom(const Room& room, bool isStart) {
    DrawRoom(room, isStart, false);
}

void LevelMapRenderer::RenderRoom_NoAnim(const Room& room, bool isStart) {
    DrawRoom(room, isStart, true);
}

void LevelMapRenderer::RenderRoom_Unsafe(const Room& room) {
    CreateRoomView(room, false, false);
}

void LevelMapRenderer::DrawRoom(const Room& room, bool isStart, bool skipAppear) {
    // Start rooms take this branch alone: they need to be uncovered, are not shown early as secret
    // rooms, and get no exit markers.
    if (isStart) {
        if (IsUncovered(room)) CreateRoomView(room, true, skipAppear);
        return;
    }
    // An uncovered secret room may pass here and again below; the second call finds the first
    // view, so nothing is doubled. A covered ordinary room draws nothing.
    if (renderSecretRoomsOnStart && room.IsSecret()) CreateRoomView(room, false, skipAppear);
    if (!IsUncovered(room)) return;
    CreateRoomView(room, false, skipAppear);
    // A found secret room shows which of its outside cells cannot hold a room.
    if (room.IsSecret()) MarkBlockedExits(room);
}

Room_GM* LevelMapRenderer::CreateRoomView(const Room& room, bool isStart, bool skipAppear) {
    Room_GM* gm = nullptr;
    // A repeated call hands back the existing view unchanged: no new icon or colour, and no second
    // onRoomRender.
    if (TryGetRoom_GM(room.position, gm)) return gm;
    const engine::Template* view = ViewTemplate(room, isStart);
    engine::GameObject* object = view ? world().Instantiate(*view, &gameObject()) : nullptr;
    // With no template, or when creating from it fails, a bare object takes its place, and the
    // component is added below if the object lacks it.
    if (!object) object = world().CreateObject("Room", &gameObject());
    gm = object->GetComponent<Room_GM>();
    if (!gm) gm = object->AddComponent<Room_GM>();
    if (grid) object->transform().SetPosition(grid->GetCellCenter(room.position));
    object->transform().localRotation = 0;
    // TryGetRoom_GM finds views by this value, so it is set before the view joins the list.
    gm->position = room.position;
    rooms.push_back(gm);
    if (room.type) gm->SetIcon(room.type->DisplayIcon());
    // The start colour wins over a type's own colour, which wins over the level's base colour.
    if (isStart)
        gm->SetColor_Base(StartRoomBaseColor);
    else if (room.type && room.type->overridesColor)
        gm->SetColor_Base(room.type->colorOfBase);
    else
        gm->SetColor_Base(baseRenderColor);
    if (skipAppear && gm->animator) gm->animator->SetBool("SkipAppear", true);
    // Comes last so that listeners receive a view that is placed, coloured and already found by
    // TryGetRoom_GM.
    onRoomRender.Invoke(*gm);
    return gm;
}

const engine::Template* LevelMapRenderer::ViewTemplate(const Room& room, bool isStart) const {
    // A type's own object comes first, except for start rooms; then the layout picker's choice for
    // the figure and type; then roomViewTemplate, which may be null.
    if (!isStart && room.type && room.type->customRenderObject && room.type->renderObject)
        return room.type->renderObject.Get();
    if (LevelGeneratorParams && LevelGeneratorParams->RoomLayoutPicker)
        if (engine::TemplateRef t =
                LevelGeneratorParams->RoomLayoutPicker->GetRoomObjectFromLayout(room.Figure, room.type))
            return t.Get();
    return roomViewTemplate.Get();
}

bool LevelMapRenderer::IsUncovered(const Room& room) const {
    return roomUnlockController && roomUnlockController->IsUnlocked(room);
}

bool LevelMapRenderer::IsStart(const Room& room) const {
    // Compares the room's position only, so a start cell that is another cell of a larger room
    // does not make it a start room.
    return std::find(startCells_.begin(), startCells_.end(), room.position) != startCells_.end();
}

void LevelMapRenderer::MarkBlockedExits(const Room& room) {
    MainGameLevelMapController* main = MainGameLevelMapController::Instance;
    GameTilemapController* marks = main ? main->GameTilemapController.Get() : nullptr;
    if (!marks || !levelMap || !room.Figure) return;
    for (engine::Vec2Int wall : room.Figure->BlockedExits) {
        // Blocked exits are offsets from the room's position: a room at (4,2) with the offset
        // (1,0) gives cell (5,2), marked only if it is on the map and holds no room. SetMarker
        // ignores repeats, so drawing the room again adds nothing.
        const engine::Vec2Int cell = room.position + wall;
        if (levelMap->IsInRange(cell) && !levelMap->HasRoom(cell)) marks->SetMarker(cell);
    }
}

// --- lookups and objects ---

bool LevelMapRenderer::TryGetRoom_GM(engine::Vec2Int position, Room_GM*& room) const {
    room = nullptr;
    for (const auto& view : rooms)
        if (view && view->position == position) {
            room = view.Get();
            return true;
        }
    return false;
}

void LevelMapRenderer::TryRemoveRoom(const Room& room) {
    // Only forgets the view and does not destroy its object. The next CreateRoomView for this
    // position therefore builds a new one.
    std::erase_if(rooms,
                  [&](const engine::Ref<Room_GM>& view) { return view && view->position == room.position; });
}

engine::GameObject* LevelMapRenderer::CreateObject(const engine::Template& object, engine::Vec2Int cell) {
    // The object becomes a child of the renderer but does not join the rooms list, so clearing the
    // board leaves it to whoever asked for it.
    engine::GameObject* created = world().Instantiate(object, &gameObject());
    if (!created) return nullptr;
    if (grid) created->transform().SetPosition(grid->GetCellCenter(cell));
    created->transform().localRotation = 0;
    return created;
}

engine::GameObject* LevelMapRenderer::CreateObject(const engine::Template& object, engine::Vec2Int cell,
                                                   engine::Vec3 size) {
    engine::GameObject* created = CreateObject(object, cell);
    // Replaces the template's own scale; it does not multiply it.
    if (created) created->transform().localScale = size;
    return created;
}

ENGINE_COMPONENT(LevelMapRenderer);

}  // namespace game
