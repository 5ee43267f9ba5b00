// The placement rule of the red secret room.
#include "game/generation/rules/Red_SecretRoom_Rule.h"

#include <algorithm>

#include "engine/core/TypeRegistry.h"
#include "game/map/LevelMap.h"
#include "game/map/RoomType.h"
#include "game/map/Room_Figure.h"

namespace game {

namespace {
constexpr Vec2Int kRedSides[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
}  // namespace

void Red_SecretRoom_Rule::Read(engine::FieldReader& r) {
    SecretRoomGenerationRule::Read(r);
    r.Required("minAdjasentPositions", minAdjasentPositions);
}

bool Red_SecretRoom_Rule::PlaceRooms(LevelMap& map, const DoorCells& doors, const LevelGeneratorParams& data,
                                     int countToGenerate, bool useLimiter) {
    NewScores(map);
    const LevelMap::CellView board(map);
    for (const auto& room : map.rooms) {
        const float w = room->IsSecret() ? 0.0f : 1.0f;
        for (Vec2Int offset : CountedOffsets(*room->Figure)) {
            const Vec2Int c = room->position + offset;
            if (board.IsFree(c)) costMap.AddValue(c, w);
        }
    }
    for (const DoorCells::RoomCells& room : doors.Rooms()) {
        ForFreeCells(map, room.exits, [&](Vec2Int c, Vec2Int) { costMap.AddValue(c, -100); });
        ForFreeCells(map, room.blocked, [&](Vec2Int c, Vec2Int) { costMap.AddValue(c, -100); });
    }
    return PlaceByScores(map, data, costMap, countToGenerate, useLimiter, Shape::startRoom,
                         static_cast<float>(minAdjasentPositions));
}

const std::vector<Vec2Int>& Red_SecretRoom_Rule::CountedOffsets(const Room_Figure& figure) {
    ShapeOffsets& shape = shapes_[&figure];
    // A new entry matches only a shape without exits or cells, whose list is empty too.
    if (shape.isLarge == figure.isLarge && shape.exits == figure.RoomExits && shape.tiles == figure.RoomTiles)
        return shape.offsets;
    shape.isLarge = figure.isLarge;
    shape.exits = figure.RoomExits;
    shape.tiles = figure.RoomTiles;
    std::vector<Vec2Int>& offsets = shape.offsets;
    offsets.clear();
    size_t group = 0;  // where the offsets of the room, or of its current cell, start
    auto countAroundExit = [&](Vec2Int exit) {
        for (Vec2Int side : kRedSides) {
            const Vec2Int o = exit + side;
            if (std::find(offsets.begin() + static_cast<std::ptrdiff_t>(group), offsets.end(), o) ==
                offsets.end())
                offsets.push_back(o);
        }
    };
    if (!figure.isLarge) {
        for (Vec2Int e : figure.RoomExits) countAroundExit(e);
    } else {
        // A large room counts the cells around each of its cells' own exits, so a cell may count once a cell.
        for (Vec2Int tile : figure.RoomTiles) {
            group = offsets.size();
            for (Vec2Int e : figure.GetRoomExitsOfTile(tile)) countAroundExit(e);
        }
    }
    return offsets;
}

ENGINE_ASSET(Red_SecretRoom_Rule);

}  // namespace game
