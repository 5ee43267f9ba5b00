// The hover highlight and room info.
#include "game/board/effects/RoomSelectController.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "game/board/effects/IRoomInfoPanel.h"
#include "game/board/hub/GameRoomCounter.h"
#include "game/board/hub/LevelMapRenderer.h"
#include "game/board/hub/MainGameLevelMapController.h"
#include "game/board/views/Room_GM.h"
#include "game/input/GameLevelInputManager.h"
#include "game/map/LevelMap.h"
#include "game/map/RoomType.h"

namespace game {

namespace {

// Moves the hover highlight to the room under the cursor and keeps the room info panel in step.
// Cursor moves and newly drawn rooms both lead to OnTilePosUpdate, which does nothing until
// onRenderEnded has set renderFinished. It passes the cursor cell to UpdateRoom, which uses
// lastPos to deselect the previous room before it selects the new one. The panel is stored as a
// plain component and cast to its interface at each use.
IRoomInfoPanel* Panel(const engine::Ref<engine::Component>& component) {
    return dynamic_cast<IRoomInfoPanel*>(component.Get());
}

}  // namespace

void RoomSelectController::Read(engine::FieldReader& r) {
    r.Field("gameLevelInputManager", gameLevelInputManager);
    r.Field("MainGameLevelMapController", MainGameLevelMapController);
    r.Field("iconIncreace", iconIncreace);
}

void RoomSelectController::Start() {
    // The member has the same name as the class and hides it here, hence the game:: prefix.
    if (!MainGameLevelMapController) MainGameLevelMapController = game::MainGameLevelMapController::Instance;
    game::MainGameLevelMapController* main = MainGameLevelMapController.Get();
    if (!gameLevelInputManager && main) gameLevelInputManager = main->GameLevelInputManager;
    if (gameLevelInputManager)
        gameLevelInputManager->TilePositionChanged.Add(*this, [this] { OnTilePosUpdate(); });
    if (main) {
        main->onLevelOver.Add(*this, [this] { RemoveInfoText(); });
        if (LevelMapRenderer* renderer = main->LevelMapRenderer.Get()) {
            // A room drawn under a resting cursor is highlighted at once, without waiting for the
            // mouse to move.
            renderer->onRoomRender.Add(*this, [this](Room_GM&) { OnTilePosUpdate(); });
            renderer->onRenderEnded.Add(*this, [this] { renderFinished = true; });
        }
    }
    if (!RoomInfoUI)
        RoomInfoUI = dynamic_cast<engine::Component*>(world().FindObjectOfType<IRoomInfoPanel>(true));
}

void RoomSelectController::OnTilePosUpdate() {
    if (!renderFinished || !Panel(RoomInfoUI) || !gameLevelInputManager) return;
    const engine::Vec2Int cursor = gameLevelInputManager->CurentTileMousePosition;
    UpdateRoom(cursor);
    // Stored only after UpdateRoom, which still needs the old cell to find the view to deselect.
    lastPos = cursor;
}

void RoomSelectController::UpdateRoom(engine::Vec2Int cell) {
    game::MainGameLevelMapController* main = MainGameLevelMapController.Get();
    IRoomInfoPanel* panel = Panel(RoomInfoUI);
    LevelMapRenderer* renderer = main ? main->LevelMapRenderer.Get() : nullptr;
    const LevelMap* map = main ? main->LevelMap.get() : nullptr;
    if (!renderer || !map) return;
    // A view is drawn at its room's anchor: any cell of a room finds the room's view.
    auto viewAt = [&](engine::Vec2Int at, const Room*& room) -> Room_GM* {
        // For a large room anchored at (2,2) that also covers (3,2), cell (3,2) gives the room,
        // whose position (2,2) then finds the view.
        room = map->GetRoom(at);
        Room_GM* view = nullptr;
        return room && renderer->TryGetRoom_GM(room->position, view) ? view : nullptr;
    };
    const Room* room = nullptr;
    // Deselecting comes first: when both cells belong to the same room, the view is deselected and
    // selected again, and so ends up highlighted.
    if (Room_GM* previous = viewAt(lastPos, room)) previous->OnDeselect(iconIncreace);
    Room_GM* view = viewAt(cell, room);
    // A room without a drawn view is treated like an empty cell, so the panel does not name a room
    // that is still covered.
    if (!view || !room->type) {
        if (panel) panel->UpdateText(nullptr, -1, -1);
        return;
    }
    view->OnSelect(iconIncreace);
    if (!panel) return;
    // Only secret kinds go on to the counter; others are shown without a count.
    if (!room->IsSecret()) return panel->UpdateText(room->type, -1, -1);
    const GameRoomCounter::RoomCounter* counter =
        main->GameRoomCounter ? main->GameRoomCounter->GetRoomCounter(room) : nullptr;
    if (counter) panel->UpdateText(room->type, counter->unlockedCount, counter->maxCount);
}

void RoomSelectController::RemoveInfoText() {
    if (IRoomInfoPanel* panel = Panel(RoomInfoUI)) panel->UpdateText(nullptr, -1, -1);
}

void RoomSelectController::LevelFinish() {
    RemoveInfoText();
    // Cursor moves are ignored from here until the next onRenderEnded.
    renderFinished = false;
}

ENGINE_COMPONENT(RoomSelectController);

}  // namespace game
