// The error room's controller: the error rooms of the level, each with the cycle of cells it jumps through.
// Level generation registers the rooms it places (AddErrorRoom); during play every error room jumps to the
// next cell of its cycle after every player action, found or not, except on the action that found it. A found
// room carries its uncovered cell along; a marker on the cell it lands on goes. Two shadows show the cells it
// stood on one and two jumps ago. The controller lives until the level ends.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "game/generation/settings/IErrorRoomRegistry.h"
#include "game/map/Room.h"

namespace game {

class ErrorRoom_GM;
class MainGameLevelMapController;
class Room_GM;
class RoomType;

class ErrorRoomController : public engine::Component, public IErrorRoomRegistry {
public:
    // The cells one error room jumps through, in jump order, and where it stands now.
    class ErrorRoomCycle {
    public:
        // The cycle is a shuffled copy of the cells: for n from the last index down to 0, swap n with j drawn
        // in [0, n) from the level-generation stream, so it takes one draw per cell.
        ErrorRoomCycle(const std::vector<engine::Vec2Int>& positions, std::shared_ptr<Room> errorRoom_);

        std::vector<engine::Vec2Int> cycle;
        std::shared_ptr<Room> errorRoom;
        int curentIndex = 0;

        // Steps to the next cell (back to the first past the end) and returns it.
        engine::Vec2Int GetNextPos();
        // The cell `offset` steps from the current one, wrapped into the cycle.
        engine::Vec2Int PeekPosition(int offset) const;
        int Length() const { return static_cast<int>(cycle.size()); }
    };

    class ErrorRoomData {
    public:
        ErrorRoomData(ErrorRoomCycle errorRoomCycle_, std::shared_ptr<Room> errorRoom_)
            : errorRoomCycle(std::move(errorRoomCycle_)), errorRoom(std::move(errorRoom_)) {}
        int error_room_cycle_index = 0;
        ErrorRoomCycle errorRoomCycle;
        engine::Ref<ErrorRoom_GM> gm;  // the room's view, once it is drawn (found)
        std::shared_ptr<Room> errorRoom;
        engine::Ref<engine::GameObject> shadow;         // on the cell one jump behind
        engine::Ref<engine::GameObject> second_shadow;  // on the cell two jumps behind
        bool justUnlocked = false;                      // drawn since the last action: do not jump on it
    };

    // The registered controller (also IErrorRoomRegistry::Registered): the first one created wins, later ones
    // destroy their object.
    static ErrorRoomController* Instance;

    engine::Ref<MainGameLevelMapController> main;  // taken when it starts
    engine::TemplateRef error_shadow_prefab;
    engine::TemplateRef error_second_shadow_prefab;
    std::vector<ErrorRoomData> errorRoomDatas;
    const RoomType* roomType = nullptr;  // the kind of the latest error room added

    void Read(engine::FieldReader& r) override;

    // Registers a placed error room with the cells of its cycle.
    void AddErrorRoom(std::shared_ptr<Room> errorRoom,
                      const std::vector<engine::Vec2Int>& roomPositions) override;
    void ClearErrorRooms() override { errorRoomDatas.clear(); }

    // The level's drawing starts: every error room goes to the first cell of its cycle and, from now on,
    // jumps after every player action.
    void OnRenderStart();
    // A room was drawn: an error room's view is kept, and the action that found it does not move it.
    void OnRoomRender(Room_GM& view);
    void OnPlayerAction();
    void OnLevelOver();
    // One jump to the next cell of the cycle onto which the room can move.
    void MoveErrorRoom(ErrorRoomData& errorRoomData);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // Takes the board hub and listens to the level's end and to the renderer.
    void Wire();
    // Moves the room; only when the move succeeds does its uncovered state go along and a marker under it go.
    bool MoveRoomTo(ErrorRoomData& data, engine::Vec2Int pos);
    // Whether the room is one of the map being played (registrations of other maps are left alone).
    bool IsOnBoard(const ErrorRoomData& data) const;
    void PlaceShadows(ErrorRoomData& data);
    engine::Vec3 CellCenter(engine::Vec2Int cell) const;

    // Sets the registered controller (null: none), here and for generation (IErrorRoomRegistry).
    void SetRegistered(ErrorRoomController* controller);

    engine::ListenerId actionListener_ = 0;
};

}  // namespace game
