// The placement rule of the starter secret room.
#include "game/generation/rules/StarterSecretRoom.h"

#include "engine/core/TypeRegistry.h"
#include "game/generation/settings/RoomGrowth.h"
#include "game/map/RoomType.h"
#include "game/map/Room_Figure.h"

namespace game {

int StarterSecretRoom::CalculateDistance(const LevelMap& levelMap, const Room& owner, Vec2Int exit_2_pos) {
    return RoomGrowth::CalculateDistance(levelMap, owner, exit_2_pos);
}

bool StarterSecretRoom::GenerateRooms(LevelMap& map, const LevelGeneratorParams& data, int countToGenerate,
                                      bool useLimiter) {
    RuleCostMap& scores = NewScores(map);
    // A cell behind exactly one exit of an ordinary room scores 0; every further exit lowers it.
    for (const auto& room : map.rooms) {
        const float w = room->IsSecret() ? -10.0f : -1.0f;
        ForFreeCells(map, *room, room->Figure->RoomExits, [&](Vec2Int c, Vec2Int) {
            if (scores.HasKey(c))
                scores.AddValue(c, w);
            else
                scores.SetValue(c, w + 1);
        });
        ForFreeCells(map, *room, room->Figure->BlockedExits,
                     [&](Vec2Int c, Vec2Int) { scores.SetValue(c, -100); });
    }
    // Such cells then score higher the nearer the start they are.
    bool distanceFound = true;
    for (const auto& room : map.rooms) {
        if (room->IsSecret()) continue;
        ForFreeCells(map, *room, room->Figure->RoomExits, [&](Vec2Int c, Vec2Int e) {
            const int rc = CalculateDistance(map, *room, e);
            if (rc < 0) distanceFound = false;
            if (!distanceFound || scores.GetValue(c) < 0) return;
            const float a = static_cast<float>(30 - room->distance - rc);
            if (scores.GetValue(c) < a) scores.SetValue(c, a);
        });
        if (!distanceFound) return false;
    }
    return PlaceByScores(map, data, scores, countToGenerate, useLimiter, Shape::againstNeighbour);
}

ENGINE_ASSET(StarterSecretRoom);

}  // namespace game
