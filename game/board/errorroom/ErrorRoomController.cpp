// Registration of the error rooms and their cycles, and their jumps during play.
#include "game/board/errorroom/ErrorRoomController.h"

#include <utility>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "game/board/errorroom/ErrorRoom_GM.h"
#include "game/board/hub/GameMapRoomUnlockController.h"
#include "game/board/hub/GameRoomCounter.h"
#include "game/board/hub/GameTilemapController.h"
#include "game/board/hub/LevelBuses.h"
#include "game/board/hub/LevelMapRenderer.h"
#include "game/board/hub/MainGameLevelMapController.h"
#include "game/foundation/random/GameRandom.h"
#include "game/map/GridMap.h"
#include "game/map/LevelMap.h"
#include "game/map/Room_Figure.h"

namespace game {

using engine::Vec2Int;

// Moves each registered error room along a shuffled cycle of cells, driven by player actions.
// AddErrorRoom stores a room with its cycle, and Wire subscribes to the level's end and to the
// renderer. Render start puts the rooms on their current cycle cell and adds the action listener;
// from then on an action runs through MoveErrorRoom to MoveRoomTo, which changes the map, and then
// to the shadows and the view. The cycle's curentIndex ties these steps together. Rooms have to be
// added before render start, because without a roomType it returns before adding the listener.
ErrorRoomController* ErrorRoomController::Instance = nullptr;

ErrorRoomController::ErrorRoomCycle::ErrorRoomCycle(const std::vector<Vec2Int>& positions,
                                                    std::shared_ptr<Room> errorRoom_)
    : cycle(positions), errorRoom(std::move(errorRoom_)) {
    // With j below n, as the header gives the range, a list of two or more cells never keeps its
    // first cell in front: A, B comes out as B, A. The draws come from the levelGen stream, so a
    // changed number of draws here would shift what generation draws afterwards.
    for (int n = static_cast<int>(cycle.size()) - 1; n >= 0; --n) {
        const int j = GameRandom::Range(GameRandom::RandomType::levelGen, 0, n);
        std::swap(cycle[n], cycle[j]);
    }
}

Vec2Int ErrorRoomController::ErrorRoomCycle::GetNextPos() {
    if (cycle.empty()) return Vec2Int::None();
    curentIndex = (curentIndex + 1) % Length();
    return cycle[curentIndex];
}

Vec2Int ErrorRoomController::ErrorRoomCycle::PeekPosition(int offset) const {
    if (cycle.empty()) return Vec2Int::None();
    // In C++ the remainder of a negative number is not positive, so the length is added before the
    // second remainder. With 4 cells, index 0 and offset -1 this gives (-1 + 4) % 4 = 3, the last
    // cell.
    const int index = ((curentIndex + offset) % Length() + Length()) % Length();
    return cycle[index];
}

void ErrorRoomController::Read(engine::FieldReader& r) {
    r.Field("error_shadow_prefab", error_shadow_prefab);
    r.Field("error_second_shadow_prefab", error_second_shadow_prefab);
}

void ErrorRoomController::AddErrorRoom(std::shared_ptr<Room> errorRoom,
                                       const std::vector<Vec2Int>& roomPositions) {
    engine::Log::Info("Add Error Room");
    roomType = errorRoom ? errorRoom->type : nullptr;
    ErrorRoomCycle cycle(roomPositions, errorRoom);
    // The cycle took its own shared pointer in the line before, so moving errorRoom here leaves
    // both holders pointing at the same Room.
    errorRoomDatas.emplace_back(std::move(cycle), std::move(errorRoom));
}

void ErrorRoomController::Awake() {
    // A second controller leaves before Wire, so it adds no listeners and the rooms are not moved
    // twice per action.
    if (Instance && Instance != this) {
        world().Destroy(&gameObject());
        return;
    }
    SetRegistered(this);
    // Wired at once: generation creates the controller while a level is set up, and that level's drawing
    // may start before the controller's first frame.
    Wire();
}

void ErrorRoomController::Start() {
    engine::Log::Info("Start");
}

void ErrorRoomController::Wire() {
    main = MainGameLevelMapController::Instance;
    MainGameLevelMapController* hub = main.Get();
    // Without a hub nothing is subscribed and main stays null, which also makes IsOnBoard false.
    if (!hub) return;
    hub->onLevelOver.Add(*this, [this] { OnLevelOver(); });
    if (LevelMapRenderer* renderer = hub->LevelMapRenderer.Get()) {
        renderer->onRenderStarted.Add(*this, [this] { OnRenderStart(); });
        renderer->onRoomRender.Add(*this, [this](Room_GM& view) { OnRoomRender(view); });
    }
}

void ErrorRoomController::OnDestroy() {
    // The test matters for a rejected duplicate and for a controller whose level is over: neither
    // may clear the registration of another one.
    if (Instance == this) SetRegistered(nullptr);
}

void ErrorRoomController::SetRegistered(ErrorRoomController* controller) {
    Instance = controller;
    IErrorRoomRegistry::Registered = controller;
}

// Precondition of MoveRoomTo, which uses the hub, the map, the room and its Figure without testing
// them. The map is asked for the room at that position and the pointers are compared, so a room of
// another map at the same coordinates does not pass.
bool ErrorRoomController::IsOnBoard(const ErrorRoomData& data) const {
    const MainGameLevelMapController* hub = main.Get();
    const Room* room = data.errorRoom.get();
    return hub && hub->LevelMap && room && room->Figure && hub->LevelMap->GetRoom(room->position) == room;
}

void ErrorRoomController::OnRenderStart() {
    engine::Log::Info("On Render Start");
    MainGameLevelMapController* hub = main.Get();
    // The counters are built from the secret rooms of the map, so a level without a counter for
    // roomType gets no moves and no action listener.
    if (!roomType || !hub || !hub->GameRoomCounter || !hub->GameRoomCounter->HasRoomCounter(roomType)) return;
    // Offset 0 reads the current cell without advancing the cycle. A refused move is ignored here:
    // the room keeps its generated position until a later jump succeeds.
    for (ErrorRoomData& data : errorRoomDatas)
        if (IsOnBoard(data)) MoveRoomTo(data, data.errorRoomCycle.PeekPosition(0));
    // A drawing that starts again (a restart) adds no second listener.
    if (!actionListener_)
        actionListener_ = LevelBuses::ActionPerformed.Add(*this, [this] { OnPlayerAction(); });
}

void ErrorRoomController::OnRoomRender(Room_GM& view) {
    auto* gm = dynamic_cast<ErrorRoom_GM*>(&view);
    const MainGameLevelMapController* hub = main.Get();
    if (!gm || !hub || !hub->LevelMapRenderer) return;
    Room_GM* drawn = nullptr;
    for (ErrorRoomData& data : errorRoomDatas) {
        // View and room are matched by position, which is why MoveErrorRoom has to write the new
        // position into the view after a jump.
        if (!data.errorRoom || data.errorRoom->position != view.position) continue;
        if (!hub->LevelMapRenderer->TryGetRoom_GM(view.position, drawn)) continue;
        data.gm = gm;
        data.justUnlocked = true;
        engine::Log::Info("On Secret Room Render");
    }
}

void ErrorRoomController::OnPlayerAction() {
    engine::Log::Info("Action!");
    for (ErrorRoomData& data : errorRoomDatas) {
        engine::Log::Info("Foreach!");
        // The flag belongs to one room and is used up by one action: a room just drawn skips this
        // action and jumps on the following one, while the other rooms jump now.
        if (data.justUnlocked) {
            engine::Log::Info("data.justUnlocked = true");
            data.justUnlocked = false;
            continue;
        }
        engine::Log::Info("data.justUnlocked = false");
        MoveErrorRoom(data);
    }
}

void ErrorRoomController::OnLevelOver() {
    // Unregistered at once: a level generated before the end of this frame gets a controller of its own.
    if (Instance == this) SetRegistered(nullptr);
    // The bus does not belong to this controller, so the listener is taken off here and jumps stop
    // before the object goes. Zero is the value OnRenderStart tests for having no listener.
    if (actionListener_) LevelBuses::ActionPerformed.Remove(actionListener_);
    actionListener_ = 0;
    world().Destroy(&gameObject());
}

void ErrorRoomController::MoveErrorRoom(ErrorRoomData& data) {
    engine::Log::Info("Move Start!");
    if (!IsOnBoard(data)) return;
    ErrorRoomCycle& cycle = data.errorRoomCycle;
    // The next cell; when the room cannot move there (another error room stands on it), the cell after, and
    // so on. When no cell of the cycle is free the room stays where it is.
    const int from = cycle.curentIndex;
    bool moved = false;
    // With cells A, B, C, the room on A and B refused, step 1 fails at index 1 and step 2 takes C
    // at index 2. The last step returns to the starting index, where a room standing on its cycle
    // cell matches by position and counts as moved without changing place.
    for (int step = 1; step <= cycle.Length() && !moved; ++step) {
        cycle.curentIndex = (from + step) % cycle.Length();
        moved = cycle.cycle[cycle.curentIndex] == data.errorRoom->position ||
                MoveRoomTo(data, cycle.cycle[cycle.curentIndex]);
    }
    // Reached when the cycle is empty, so the loop never ran, or when every cell refused the room.
    if (!moved) {
        cycle.curentIndex = from;
        return;
    }
    // The shadow cells are read relative to curentIndex, so this has to come after the index has
    // advanced.
    PlaceShadows(data);
    // Until the room has been drawn there is no view, and the jump changes the map and the shadows
    // alone.
    if (ErrorRoom_GM* gm = data.gm.Get()) {
        gm->transform().SetPosition(CellCenter(data.errorRoom->position));
        gm->position = data.errorRoom->position;  // the renderer finds the view where the room now stands
    }
}

bool ErrorRoomController::MoveRoomTo(ErrorRoomData& data, Vec2Int pos) {
    MainGameLevelMapController* hub = main.Get();
    Room* room = data.errorRoom.get();
    const Vec2Int old = room->position;
    if (old == pos) return true;
    GameMapRoomUnlockController* unlock = hub->GameMapRoomUnlockController.Get();
    // Read before the move, because IsUnlocked looks up room->position, which the move changes;
    // old is kept for the same reason.
    const bool uncovered = unlock && unlock->IsUnlocked(*room);
    if (!hub->LevelMap->TryMoveRoom(room, pos)) return false;
    for (Vec2Int t : room->Figure->RoomTiles) {
        if (GameTilemapController* marks = hub->GameTilemapController.Get();
            marks && marks->IsMarked(pos + t))
            marks->RemoveMarker(pos + t);
    }
    if (uncovered) {
        // The old cells are covered before the new ones are uncovered, because the two sets can
        // overlap. A room with tiles (0,0) and (1,0) going from (3,3) to (4,3) has (4,3) in both;
        // in the reverse order that cell would end up covered. These single-cell writes raise no
        // event, so the secret-room counters stay as they are, and they test no range, hence
        // IsInMapRange.
        for (Vec2Int t : room->Figure->RoomTiles)
            if (unlock->IsInMapRange(old + t)) unlock->LockPosition_Unsafe(old + t);
        for (Vec2Int t : room->Figure->RoomTiles)
            if (unlock->IsInMapRange(pos + t)) unlock->UnlockPosition_Unsafe(pos + t);
    }
    return true;
}

void ErrorRoomController::PlaceShadows(ErrorRoomData& data) {
    const ErrorRoomCycle& cycle = data.errorRoomCycle;
    // Creates the shadow on first use if its prefab is set, and afterwards moves that same object.
    auto place = [this](engine::Ref<engine::GameObject>& shadow, const engine::TemplateRef& prefab,
                        Vec2Int cell) {
        if (!shadow && prefab) shadow = world().Instantiate(*prefab, &gameObject());
        if (shadow) shadow->transform().SetPosition(CellCenter(cell));
    };
    // The second shadow comes from the second jump on, when the room has stood on two cells before.
    const bool hadShadow = static_cast<bool>(data.shadow);
    if (hadShadow || cycle.Length() > 1) place(data.shadow, error_shadow_prefab, cycle.PeekPosition(-1));
    if (hadShadow && (data.second_shadow || cycle.Length() > 2))
        place(data.second_shadow, error_second_shadow_prefab, cycle.PeekPosition(-2));
}

engine::Vec3 ErrorRoomController::CellCenter(Vec2Int cell) const {
    const MainGameLevelMapController* hub = main.Get();
    // Without a hub or grid the result is the world origin.
    return hub && hub->grid ? hub->grid->GetCellCenter(cell) : engine::Vec3{};
}

ENGINE_COMPONENT(ErrorRoomController);

}  // namespace game
