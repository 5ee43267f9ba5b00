// The error rooms as level generation sees them: the error room's rule registers each error room it places
// with the cells of its cycle, and every secret-room pass first forgets the rooms of the attempts before.
// ErrorRoomController (game/board/errorroom/) implements it and registers itself here while it is the
// level's controller; generation reaches it only through this, because the board builds on generation.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Math.h"

namespace game {

class Room;

class IErrorRoomRegistry {
public:
    virtual ~IErrorRoomRegistry() = default;

    // Registers a placed error room with the cells of its cycle.
    virtual void AddErrorRoom(std::shared_ptr<Room> errorRoom,
                              const std::vector<engine::Vec2Int>& roomPositions) = 0;
    // Forgets every registered room.
    virtual void ClearErrorRooms() = 0;

    // The registered controller, or null.
    static inline IErrorRoomRegistry* Registered = nullptr;
};

}  // namespace game
