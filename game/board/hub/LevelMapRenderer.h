// The board renderer: turns the rooms of the level map into room views, one view object per drawn room at the
// centre of the room's anchor cell, in the map's room order. At the start of a level it draws the rooms one
// by one, `waitTimeTileGeneration` apart, so the board grows out from the start room; it can also draw a
// whole map at once, one room when it is uncovered, and every secret room the player missed when the run is
// lost.
//
// A view comes from the kind's own template when it has one, else from the layout catalogue's template for
// the room's shape (the renderer's `LevelGeneratorParams` name the catalogue), else from `roomViewTemplate`.
// Start rooms are drawn in `StartRoomBaseColor`, kinds that override the colour in their own, every other
// room in the current level's base colour. A room is never drawn twice: a room that has a view keeps it, and
// starting a drawing (or clearing the board) stops the drawing that runs.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/render/Camera.h"
#include "game/board/hub/IBoardProgression.h"

namespace game {

class GameMapRoomUnlockController;
class GridMap;
class InputListener;
class LevelGeneratorParams;
class LevelMap;
class Room;
class Room_GM;

class LevelMapRenderer : public engine::Component {
public:
    std::shared_ptr<game::LevelMap> levelMap;                           // the map being drawn
    engine::AssetRef<game::LevelGeneratorParams> LevelGeneratorParams;  // its catalogue gives the views
    bool renderSecretRoomsOnStart = false;  // debug: secret rooms are drawn while still covered
    engine::Ref<GridMap> grid;
    engine::Ref<engine::GameObject> selectTile;  // designer-set; not used by the renderer
    engine::Ref<engine::Camera> cam;             // designer-set; not used by the renderer
    float waitTimeTileGeneration = 0.05f;        // seconds between two rooms of the one-by-one drawing
    engine::Ref<game::GameMapRoomUnlockController> roomUnlockController;  // children's, else the hub's
    engine::Ref<game::InputListener> InputListener;  // own object's when not set; enabled while drawing
    engine::Color baseRenderColor{1, 1, 1, 1};       // ordinary rooms; the level's base colour once drawn
    engine::Color StartRoomBaseColor{0, 1, 0, 1};
    engine::TemplateRef roomViewTemplate;  // the view when neither the kind nor the catalogue gives one
    engine::Event<> onRenderEnded;
    engine::Event<> onRenderStarted;
    engine::Event<bool> onRenderIsAll;        // raised when a drawing begins: true when all at once
    engine::Event<Room_GM&> onRoomRender;     // a view has been created and coloured
    std::vector<engine::Ref<Room_GM>> rooms;  // the views drawn, in drawing order

    void Read(engine::FieldReader& r) override;

    // Draws the map's rooms one by one (the start of a level), with the current level's start cells and
    // colour; a drawing that runs is stopped first and its views go.
    void StartRenderMap(std::shared_ptr<game::LevelMap> map);
    // Draws every room of the map at once, with the current level's start cells and colour, after clearing
    // the board; without their entry animations when skipAnim, and with the start and end events when asked.
    void RenderAll(std::shared_ptr<game::LevelMap> map, bool skipAnim, bool invokeEvents);
    // The same with the start cells and colour of the given level, with entry animations and events.
    void RenderAll(std::shared_ptr<game::LevelMap> map, const BoardLevelData& level);

    // Draws one room when it is uncovered; an uncovered secret room also marks its walls that lie on empty
    // cells of the board.
    void RenderRoom(const Room& room);
    // The drawing step of a start room (uncovered: drawn in the start colour, no markers) or an ordinary one.
    void RenderRoom(const Room& room, bool isStart);
    // The same, shown without the view's entry animation.
    void RenderRoom_NoAnim(const Room& room, bool isStart);
    // Draws a room whatever its unlock state, without markers (defeat, practice's reveal buttons).
    void RenderRoom_Unsafe(const Room& room);
    // Draws every secret room of the map whose anchor cell is still covered (the run is lost).
    void RenderNotUnlockedAllSecretRooms();
    // Destroys the views of secret rooms that are still covered.
    void DeleteNotUnlockedSecretRooms();
    // Stops a drawing that runs and destroys every view.
    void ClearAll();

    // The first view drawn for that anchor cell (the other cells of a large room find nothing).
    bool TryGetRoom_GM(engine::Vec2Int position, Room_GM*& room) const;
    // Takes every view drawn for the room's anchor cell out of `rooms`, without destroying it.
    void TryRemoveRoom(const Room& room);

    // A copy of a template at the centre of the cell, unrotated (and scaled), under the renderer.
    engine::GameObject* CreateObject(const engine::Template& object, engine::Vec2Int cell);
    engine::GameObject* CreateObject(const engine::Template& object, engine::Vec2Int cell, engine::Vec3 size);

protected:
    void Awake() override;
    // Clears the views at the end of every level and draws the missed secret rooms on defeat.
    void Start() override;

private:
    // Takes the map, the level's colour and the start cells (the level generator's, else the map's own).
    void BeginDrawing(std::shared_ptr<game::LevelMap> map, const std::optional<BoardLevelData>& level);
    std::optional<BoardLevelData> CurrentLevel() const;
    engine::Routine RenderMapRoutine(std::vector<std::shared_ptr<Room>> order);
    void DrawAllAtOnce(bool skipAnim, bool invokeEvents);
    void StopDrawing();
    void SetListenerEnabled(bool enabled);
    void DrawRoom(const Room& room, bool isStart, bool skipAppear);
    // The view of a room (the one it has when it was drawn already).
    Room_GM* CreateRoomView(const Room& room, bool isStart, bool skipAppear);
    const engine::Template* ViewTemplate(const Room& room, bool isStart) const;
    bool IsUncovered(const Room& room) const;
    bool IsStart(const Room& room) const;
    void MarkBlockedExits(const Room& room);

    std::vector<engine::Vec2Int> startCells_;  // of the latest drawing
    engine::RoutineHandle drawing_;
};

}  // namespace game
