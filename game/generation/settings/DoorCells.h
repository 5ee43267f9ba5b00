// The board cells behind the exits and the blocked exits of a map's rooms, room by room in placement order.
//
// Every secret-room rule scores the cells behind the rooms' exits and walls. A level places several secret
// rooms an attempt, and each placement asks a rule: listing the cells once for the attempt, and then only
// for the rooms placed since, spares each rule a walk over every room's shape and a board test per offset.
//
// A cell is listed when it lies on the board and is free. A list serves one map from `Start` on while rooms
// are only added to it, so a cell taken after it was listed stays taken: readers test `IsFree` as they read.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "game/map/LevelMap.h"

namespace game {

class DoorCells {
public:
    struct Cell {
        Vec2Int cell;    // on the board
        Vec2Int offset;  // the exit's offset in its room's shape
    };
    struct RoomCells {
        const Room* room = nullptr;
        std::span<const Cell> exits;    // in the shape's order
        std::span<const Cell> blocked;  // in the shape's order
    };

    DoorCells() = default;
    explicit DoorCells(const LevelMap& map) { Start(map); }

    // Lists every room of the map, keeping the storage of earlier lists.
    void Start(const LevelMap& map);
    // Lists the rooms added to the map since `Start` or the last update.
    void Update(const LevelMap& map);
    // The listed rooms, in the map's order.
    const std::vector<RoomCells>& Rooms() const { return rooms_; }

    static bool IsFree(const LevelMap& map, const Cell& c) { return !map.HasRoom_Unsafe(c.cell); }

private:
    struct Range {
        std::uint32_t exits, blocked, end;  // where the room's cells start and end in cells_
    };
    void Append(const LevelMap::CellView& board, const Room& room);
    // Points the spans of the rooms from `from` on at their cells.
    void PointSpans(size_t from);

    std::vector<Cell> cells_;
    std::vector<Range> ranges_;
    std::vector<RoomCells> rooms_;
};

}  // namespace game
