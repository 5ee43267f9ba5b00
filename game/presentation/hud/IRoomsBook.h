// The in-game book as the room counters and the room description see it: they open the book's rooms chapter
// at the page of a room kind (the chapter's first page for a kind without one). The book implements it;
// while the scene holds no book, nothing opens.
#pragma once

#include "engine/core/World.h"

namespace game {

class RoomType;

class IRoomsBook {
public:
    virtual ~IRoomsBook() = default;
    virtual void OpenRoomPage(const RoomType* kind) = 0;

    static IRoomsBook* Find(const engine::World& world) { return world.FindObjectOfType<IRoomsBook>(true); }
};

}  // namespace game
