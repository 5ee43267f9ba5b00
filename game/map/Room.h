// One room on a level map: its anchor cell, shape, kind, distance from the start and the room it grew from.
#pragma once

#include "engine/core/Math.h"
#include "game/map/RoomType.h"

namespace game {

class Room_Figure;

class Room {
public:
    Room() = default;
    Room(const Room_Figure* room_Figure, int distance_) : Figure(room_Figure), distance(distance_) {}
    Room(const Room_Figure* room_Figure, int distance_, const RoomType* type_)
        : Figure(room_Figure), type(type_), distance(distance_) {}

    engine::Vec2Int position{0, 0};  // anchor cell; the figure's offsets are added to it
    const Room_Figure* Figure = nullptr;
    const RoomType* type = nullptr;  // null: an ordinary room, never secret
    int distance = 0;                // steps from the start room along the growth tree
    engine::Vec2Int parent{-1, -1};  // anchor of the room it grew from; (-1,-1) for a start room

    // Whether the room has a kind and the kind is secret (a room without a kind is ordinary).
    bool IsSecret() const { return type && type->isSecretRoom; }
};

}  // namespace game
