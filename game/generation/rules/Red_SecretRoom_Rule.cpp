// The placement rule of the red secret room.
#include "game/generation/rules/Red_SecretRoom_Rule.h"

#include <algorithm>

#include "engine/core/TypeRegistry.h"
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

bool Red_SecretRoom_Rule::GenerateRooms(LevelMap& map, const LevelGeneratorParams& data, int countToGenerate,
                                        bool useLimiter) {
    NewScores(map);
    std::vector<Vec2Int>& seen = seen_;  // the cells counted for the room (or, in a large room, for its cell)
    auto scoreAroundExit = [&](const Room& room, Vec2Int exit, float w) {
        for (Vec2Int side : kRedSides) {
            const Vec2Int c = room.position + exit + side;
            if (std::find(seen.begin(), seen.end(), c) != seen.end()) continue;
            seen.push_back(c);
            if (map.IsInRange(c) && !map.HasRoom_Unsafe(c)) costMap.AddValue(c, w);
        }
    };
    for (const auto& room : map.rooms) {
        const float w = room->IsSecret() ? 0.0f : 1.0f;
        const Room_Figure& figure = *room->Figure;
        if (!figure.isLarge) {
            seen.clear();
            for (Vec2Int e : figure.RoomExits) scoreAroundExit(*room, e, w);
            continue;
        }
        // A large room counts the cells around each of its cells' own exits, so a cell may count once a cell.
        for (Vec2Int tile : figure.RoomTiles) {
            seen.clear();
            for (Vec2Int e : figure.GetRoomExitsOfTile(tile)) scoreAroundExit(*room, e, w);
        }
    }
    for (const auto& room : map.rooms) {
        ForFreeCells(map, *room, room->Figure->RoomExits,
                     [&](Vec2Int c, Vec2Int) { costMap.AddValue(c, -100); });
        ForFreeCells(map, *room, room->Figure->BlockedExits,
                     [&](Vec2Int c, Vec2Int) { costMap.AddValue(c, -100); });
    }
    return PlaceByScores(map, data, costMap, countToGenerate, useLimiter, Shape::startRoom,
                         static_cast<float>(minAdjasentPositions));
}

ENGINE_ASSET(Red_SecretRoom_Rule);

}  // namespace game
