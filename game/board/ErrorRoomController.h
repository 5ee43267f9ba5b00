// The error room's controller: the error rooms of the level with the cycle of cells each jumps through.
// This holds what placing the rooms needs (registration and the cycles); the rooms' movement during play is
// added by the board's run-time code.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/board/Room.h"

namespace game {

class RoomType;

class ErrorRoomController : public engine::Component {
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
        std::shared_ptr<Room> errorRoom;
    };

    // The registered controller: the first one created wins, later ones destroy their object.
    static ErrorRoomController* Instance;

    std::vector<ErrorRoomData> errorRoomDatas;
    const RoomType* roomType = nullptr;  // the kind of the latest error room added

    // Registers a placed error room with the cells of its cycle.
    void AddErrorRoom(std::shared_ptr<Room> errorRoom, const std::vector<engine::Vec2Int>& roomPositions);

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace game
