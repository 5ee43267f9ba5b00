// The grid of a level: which room covers each cell, the rooms in placement order (also the drawing order)
// and the rooms of the current growth pass. A large room is referenced from every cell it covers.
//
// Every lookup is bounded by both the map's size (LevelX x LevelY) and the allocated grid, so no size handed
// to a map can lead to an access outside it. The `_Unsafe` forms skip the test for the generator's inner
// loops: their callers have tested the cell already.
#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "game/map/Array2D.h"
#include "game/map/Room.h"

namespace game {

using engine::Vec2Int;

class LevelMap {
public:
    // Both constructors start with a 13 x 13 size and start cell (7, 7), whatever grid they allocate; the
    // generation driver then sets the size and start cell of the attempt.
    LevelMap();
    LevelMap(int levelX, int levelY);

    int LevelX = 13;
    int LevelY = 13;
    int StartRoomX = 7;
    int StartRoomY = 7;
    Array2D<Room*> level;
    std::vector<Vec2Int> startRooms;  // the start cells of this map; empty until generation sets them
    std::vector<std::shared_ptr<Room>> rooms;  // placement order; the map owns its rooms
    std::vector<Room*> curentGenRooms;         // the rooms placed during the current growth pass

    // The grid seen with its bounds worked out once, for loops that look at many cells while the map keeps
    // its size and grid (a growth attempt, a fit test, a placement rule's scan): every lookup is then one
    // unsigned comparison an axis and one load, and a loop that also writes scores or lists does not read
    // the bounds from the map again at every step (the compiler cannot tell those writes leave the map
    // alone). The bound of an axis is the smaller of the map's size and the allocated grid, never below 0,
    // so a negative coordinate wraps past it. Valid until the size or the grid changes.
    class CellView {
    public:
        explicit CellView(const LevelMap& map)
            : cells_(map.level.data()),
              width_(static_cast<size_t>(map.level.width())),
              boundX_(Bound(map.LevelX, map.level.width())),
              boundY_(Bound(map.LevelY, map.level.height())) {}

        bool IsInRange(Vec2Int pos) const {
            return static_cast<unsigned>(pos.x) < boundX_ && static_cast<unsigned>(pos.y) < boundY_;
        }
        Room* GetRoom_Unsafe(Vec2Int pos) const {
            return cells_[static_cast<size_t>(pos.y) * width_ + static_cast<size_t>(pos.x)];
        }
        Room* GetRoom(Vec2Int pos) const { return IsInRange(pos) ? GetRoom_Unsafe(pos) : nullptr; }
        // Whether the cell lies on the board and holds no room.
        bool IsFree(Vec2Int pos) const { return IsInRange(pos) && !GetRoom_Unsafe(pos); }
        // As LevelMap::GetNeighbourCount.
        int GetNeighbourCount(const Room* room, Vec2Int globalPos) const {
            if (!IsInRange(globalPos)) return 0;
            int count = 0;
            for (Vec2Int side : kNeighbourOrder) {
                const Room* n = GetRoom(globalPos + side);
                if (n && n != room) ++count;
            }
            return count;
        }

    private:
        static unsigned Bound(int size, int allocated) {
            return static_cast<unsigned>(std::max(0, std::min(size, allocated)));
        }

        Room* const* cells_;
        size_t width_;
        unsigned boundX_;
        unsigned boundY_;
    };

    bool IsInRange(Vec2Int pos) const { return CellView(*this).IsInRange(pos); }
    Room* GetRoom(Vec2Int pos) const { return IsInRange(pos) ? level[pos] : nullptr; }
    Room* GetRoom_Unsafe(Vec2Int pos) const { return level[pos]; }
    // The room at the cell, but null when it is `origin`.
    Room* GetNeighbour(const Room* origin, Vec2Int globalPos) const {
        Room* room = GetRoom(globalPos);
        return room == origin ? nullptr : room;
    }
    Room* GetNeighbour(Vec2Int globalPos) const { return GetRoom(globalPos); }

    bool HasRoom(Vec2Int pos) const { return GetRoom(pos) != nullptr; }
    bool HasRoom_Unsafe(Vec2Int pos) const { return level[pos] != nullptr; }
    // Whether an ordinary room (no kind, or a kind that is not secret) covers the cell.
    bool HasRoom_Regular(Vec2Int pos) const { return IsInRange(pos) && HasRoomRegular_Unsafe(pos); }
    bool HasRoomRegular_Unsafe(Vec2Int pos) const {
        const Room* room = level[pos];
        return room && !room->IsSecret();
    }

    // The first of the four neighbours (+x, -x, +y, -y) of the room's anchor holding another room.
    Room* FindFirstNeighbour(const Room& room) const;
    // The first of the four neighbours of the cell holding any room.
    Room* FindFirstNeighbour(Vec2Int globalPos) const;
    // The distinct rooms of the four neighbours, in that order; empty off the board.
    std::vector<Room*> FindAllNeighbour(Vec2Int globalPos) const;
    // The same around the room's anchor, leaving the room out.
    std::vector<Room*> FindAllNeighbour(const Room& room) const;
    // How many of the four neighbour cells hold a room other than `room` (null: any room); a large room that
    // covers two of them counts twice.
    int GetNeighbourCount(const Room* room, Vec2Int globalPos) const {
        return CellView(*this).GetNeighbourCount(room, globalPos);
    }
    // How many of the four neighbour cells hold an ordinary room.
    int GetNeighbourCount_Unsafe_Regular(Vec2Int globalPos) const;

    // Whether the room's figure may be placed with its anchor at `pos`.
    bool CanFitRoom(const Room* room, Vec2Int pos) const;
    // Places the room (callers test CanFitRoom first); false, changing nothing, when the anchor is off the
    // board. Cells of the figure that lie off the board are not written.
    bool PlaceRoom(std::shared_ptr<Room> room, Vec2Int pos, Vec2Int parentPos);
    // Moves a placed room onto cells it does not cover now; its parent and list places stay.
    bool TryMoveRoom(Room* room, Vec2Int newPos);

    // A new room for this map. Generation makes and drops dozens of rooms an attempt: a room of an earlier
    // attempt that nothing else holds any more is used again.
    std::shared_ptr<Room> NewRoom(const Room_Figure* figure, int distance, const RoomType* type = nullptr);
    // Empties the map for a new attempt, as a new map of the same grid would be (the size and start cell are
    // left to the caller), keeping its storage and its rooms for NewRoom.
    void Clear();

    // The four-neighbour order used everywhere on the board: +x, -x, +y, -y.
    static constexpr Vec2Int kNeighbourOrder[4] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};

private:
    void WriteCells(Room* room, Vec2Int pos, Room* value);

    std::vector<std::shared_ptr<Room>> spareRooms_;
};

}  // namespace game
