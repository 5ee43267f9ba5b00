// Lookups, fit tests and placement on the level grid.
#include "game/map/LevelMap.h"

#include <algorithm>

#include "game/map/Room_Figure.h"

namespace game {

namespace {
// Keeps the grid, whose cells hold plain pointers, in step with the list that owns the rooms. A
// room comes from NewRoom, is tested by CanFitRoom and is put down by PlaceRoom; Clear empties the
// map and keeps unshared rooms for NewRoom. Whatever drops a room from the list must clear its
// cells too, or they dangle. The neighbour searches read the same grid in one fixed order, which
// decides which room comes first.
bool IsOrdinary(const Room* room) {
    return room && !room->IsSecret();
}
}  // namespace

LevelMap::LevelMap() : LevelMap(13, 13) {}

LevelMap::LevelMap(int levelX, int levelY) : level(levelX, levelY, nullptr) {}

Room* LevelMap::FindFirstNeighbour(const Room& room) const {
    if (!IsInRange(room.position)) return nullptr;
    for (Vec2Int side : kNeighbourOrder)
        if (Room* n = GetNeighbour(&room, room.position + side)) return n;
    return nullptr;
}

Room* LevelMap::FindFirstNeighbour(Vec2Int globalPos) const {
    if (!IsInRange(globalPos)) return nullptr;
    for (Vec2Int side : kNeighbourOrder)
        if (Room* n = GetRoom(globalPos + side)) return n;
    return nullptr;
}

std::vector<Room*> LevelMap::FindAllNeighbour(Vec2Int globalPos) const {
    std::vector<Room*> out;
    if (!IsInRange(globalPos)) return out;
    for (Vec2Int side : kNeighbourOrder) {
        Room* n = GetRoom(globalPos + side);
        // A large room may cover several of the four cells but is listed once, at its first place.
        if (n && std::find(out.begin(), out.end(), n) == out.end()) out.push_back(n);
    }
    return out;
}

std::vector<Room*> LevelMap::FindAllNeighbour(const Room& room) const {
    std::vector<Room*> out = FindAllNeighbour(room.position);
    // A large room can cover cells beside its own anchor and so turn up in its own result.
    std::erase(out, &room);
    return out;
}

int LevelMap::GetNeighbourCount_Unsafe_Regular(Vec2Int globalPos) const {
    if (!IsInRange(globalPos)) return 0;
    int count = 0;
    for (Vec2Int side : kNeighbourOrder)
        if (IsOrdinary(GetRoom(globalPos + side))) ++count;
    return count;
}

bool LevelMap::CanFitRoom(const Room* room, Vec2Int pos) const {
    if (!room || !room->Figure) return false;
    const Room_Figure& figure = *room->Figure;
    const CellView cells(*this);
    for (Vec2Int t : figure.RoomTiles) {
        const Vec2Int c = pos + t;
        // The range test must come first, since the unsafe read does not check the cell.
        if (!cells.IsInRange(c) || cells.GetRoom_Unsafe(c)) return false;
    }
    if (!figure.isLarge) return true;
    // A large room may not put its cells where a neighbour's blocked exits point, seen from either its
    // exits or its own blocked exits.
    auto blockedByNeighbourAt = [&](Vec2Int offset) {
        // With exit offset (2,0) and a neighbour's blocked exit (-1,0), the sum is (1,0); if this
        // figure covers that offset, the placement is refused.
        const Room* other = cells.GetRoom(pos + offset);
        if (!other || !other->Figure) return false;
        for (Vec2Int b : other->Figure->BlockedExits)
            if (figure.IsRoomContainsPos(offset + b)) return true;
        return false;
    };
    for (Vec2Int e : figure.RoomExits)
        if (blockedByNeighbourAt(e)) return false;
    for (Vec2Int b : figure.BlockedExits)
        if (blockedByNeighbourAt(b)) return false;
    return true;
}

void LevelMap::WriteCells(Room* room, Vec2Int pos, Room* value) {
    const CellView cells(*this);
    for (Vec2Int t : room->Figure->RoomTiles) {
        const Vec2Int c = pos + t;
        if (cells.IsInRange(c)) level[c] = value;
    }
}

bool LevelMap::PlaceRoom(std::shared_ptr<Room> room, Vec2Int pos, Vec2Int parentPos) {
    if (!room || !room->Figure || !IsInRange(pos)) return false;
    WriteCells(room.get(), pos, room.get());
    room->position = pos;
    room->parent = parentPos;
    // Taken before the move on the next line, which leaves `room` empty.
    curentGenRooms.push_back(room.get());
    rooms.push_back(std::move(room));
    return true;
}

// A spare is overwritten with a fresh Room, so its position and parent also return to their
// defaults.
std::shared_ptr<Room> LevelMap::NewRoom(const Room_Figure* figure, int distance, const RoomType* type) {
    if (spareRooms_.empty()) return std::make_shared<Room>(figure, distance, type);
    std::shared_ptr<Room> room = std::move(spareRooms_.back());
    spareRooms_.pop_back();
    *room = Room(figure, distance, type);
    return room;
}

void LevelMap::Clear() {
    level.Fill(nullptr);
    startRooms.clear();
    curentGenRooms.clear();
    // A count of 1 means that only the map holds the room. One still held elsewhere is left to its
    // holders, so that reuse cannot rewrite it under them.
    for (std::shared_ptr<Room>& room : rooms)
        if (room.use_count() == 1) spareRooms_.push_back(std::move(room));
    rooms.clear();
}

// The fit test runs before the old cells are cleared, so a refused move changes nothing. It also
// sees the room itself as an obstacle: tiles (0,0) and (1,0) anchored at (3,3) cannot move to
// (4,3).
bool LevelMap::TryMoveRoom(Room* room, Vec2Int newPos) {
    if (!room || !IsInRange(newPos) || !CanFitRoom(room, newPos)) return false;
    for (Vec2Int t : room->Figure->RoomTiles) {
        const Vec2Int c = room->position + t;
        if (IsInRange(c) && level[c] == room) level[c] = nullptr;
    }
    WriteCells(room, newPos, room);
    // Set last, because the old cells are worked out from the old anchor.
    room->position = newPos;
    return true;
}

}  // namespace game
