// Listing the cells behind the rooms' exits and walls.
#include "game/generation/settings/DoorCells.h"

#include "game/map/Room_Figure.h"

namespace game {

void DoorCells::Start(const LevelMap& map) {
    cells_.clear();
    ranges_.clear();
    rooms_.clear();
    Update(map);
}

void DoorCells::Update(const LevelMap& map) {
    if (rooms_.size() > map.rooms.size()) return Start(map);  // not the map listed: a new list
    if (rooms_.size() == map.rooms.size()) return;
    const Cell* storage = cells_.data();
    const size_t listed = rooms_.size();
    const LevelMap::CellView board(map);
    for (size_t i = listed; i < map.rooms.size(); ++i) Append(board, *map.rooms[i]);
    // The new rooms' spans are pointed now; the others' only when the cells have moved.
    PointSpans(cells_.data() == storage ? listed : 0);
}

void DoorCells::Append(const LevelMap::CellView& board, const Room& room) {
    // Lists the free cells of the offsets and returns where the list ends.
    auto listFree = [&](const std::vector<Vec2Int>& offsets) {
        for (Vec2Int offset : offsets)
            if (board.IsFree(room.position + offset)) cells_.push_back({room.position + offset, offset});
        return static_cast<std::uint32_t>(cells_.size());
    };
    Range range{};
    range.exits = static_cast<std::uint32_t>(cells_.size());
    range.blocked = listFree(room.Figure->RoomExits);
    range.end = listFree(room.Figure->BlockedExits);
    ranges_.push_back(range);
    rooms_.push_back({&room, {}, {}});
}

void DoorCells::PointSpans(size_t from) {
    const std::span<const Cell> all(cells_);
    for (size_t i = from; i < rooms_.size(); ++i) {
        const Range& r = ranges_[i];
        rooms_[i].exits = all.subspan(r.exits, r.blocked - r.exits);
        rooms_[i].blocked = all.subspan(r.blocked, r.end - r.blocked);
    }
}

}  // namespace game
