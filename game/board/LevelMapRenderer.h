// The board renderer: turns the rooms of the level map into room views.
//
// Minimal for now, headless and complete enough to play a level: the one-by-one drawing of a level's rooms
// (StartRenderMap), the drawing of one uncovered room (RenderRoom), the lookup of a drawn view, the creation
// of effect objects on a cell, ClearAll, and the four events. A view comes from the kind's own view template
// when it has one, else from `roomViewTemplate`. The renderer's owner completes it: views from the layout
// catalogue, icons and colours, start rooms, all-at-once drawing, the blocked-exit markers of found secret
// rooms and the defeat drawing.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"

namespace game {

class GameMapRoomUnlockController;
class GridMap;
class LevelMap;
class Room;
class Room_GM;

class LevelMapRenderer : public engine::Component {
public:
    std::shared_ptr<game::LevelMap> levelMap;  // the map being drawn
    engine::Ref<GridMap> grid;
    float waitTimeTileGeneration = 0.05f;  // seconds between two rooms of the one-by-one drawing
    // Found among the children when not set, else the board hub's.
    engine::Ref<game::GameMapRoomUnlockController> roomUnlockController;
    engine::TemplateRef roomViewTemplate;  // the view of a room whose kind has none of its own
    engine::Event<> onRenderEnded;
    engine::Event<> onRenderStarted;
    engine::Event<bool> onRenderIsAll;  // true for an all-at-once drawing
    engine::Event<Room_GM&> onRoomRender;
    std::vector<engine::Ref<Room_GM>> rooms;  // the views drawn, in drawing order

    void Read(engine::FieldReader& r) override;

    // Draws the map's rooms one by one, `waitTimeTileGeneration` apart.
    void StartRenderMap(std::shared_ptr<game::LevelMap> map);
    // Draws one room when it is uncovered.
    void RenderRoom(const Room& room);
    // Destroys every view.
    void ClearAll();
    // The first view drawn for that anchor cell.
    bool TryGetRoom_GM(engine::Vec2Int position, Room_GM*& room) const;
    // A copy of a template at the centre of the cell, unrotated (and scaled).
    engine::GameObject* CreateObject(const engine::Template& object, engine::Vec2Int cell);
    engine::GameObject* CreateObject(const engine::Template& object, engine::Vec2Int cell, engine::Vec3 size);

protected:
    void Awake() override;
    // Clears the views at the end of every level.
    void Start() override;

private:
    engine::Routine RenderMapRoutine(std::shared_ptr<game::LevelMap> map);
    void CreateRoomView(const Room& room);
};

}  // namespace game
