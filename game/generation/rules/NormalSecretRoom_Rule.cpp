// The placement rule of the common secret room.
#include "game/generation/rules/NormalSecretRoom_Rule.h"

#include "engine/core/TypeRegistry.h"
#include "game/map/RoomType.h"
#include "game/map/Room_Figure.h"

namespace game {

bool NormalSecretRoom_Rule::GenerateRooms(LevelMap& map, const LevelGeneratorParams& data,
                                          int countToGenerate, bool useLimiter) {
    NewScores(map);
    for (const auto& room : map.rooms) {
        const float w = room->IsSecret() ? 0.0f : 1.0f;
        ForFreeCells(map, *room, room->Figure->RoomExits,
                     [&](Vec2Int c, Vec2Int) { costMap.AddValue(c, w); });
        ForFreeCells(map, *room, room->Figure->BlockedExits,
                     [&](Vec2Int c, Vec2Int) { costMap.AddValue(c, -100); });
    }
    return PlaceByScores(map, data, costMap, countToGenerate, useLimiter, Shape::startRoom);
}

ENGINE_ASSET(NormalSecretRoom_Rule);

}  // namespace game
