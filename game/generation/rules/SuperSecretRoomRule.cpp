// The placement rule of the super secret room.
#include "game/generation/rules/SuperSecretRoomRule.h"

#include "engine/core/TypeRegistry.h"
#include "game/map/RoomType.h"
#include "game/map/Room_Figure.h"

namespace game {

bool SuperSecretRoomRule::GenerateRooms(LevelMap& map, const LevelGeneratorParams& data, int countToGenerate,
                                        bool useLimiter) {
    RuleCostMap& scores = NewScores(map);
    // A cell behind one exit scores its distance from the start; a second exit or any wall rules it out.
    bool distanceFound = true;
    for (const auto& room : map.rooms) {
        const float x = room->IsSecret() ? -100.0f : 10.0f;
        ForFreeCells(map, *room, room->Figure->RoomExits, [&](Vec2Int c, Vec2Int e) {
            const int rc = CalculateDistance(map, *room, e);
            if (rc < 0) distanceFound = false;
            if (!distanceFound) return;
            if (scores.HasKey(c))
                scores.AddValue(c, -1000);
            else
                scores.SetValue(c, x + static_cast<float>(rc + room->distance));
        });
        if (!distanceFound) return false;
        ForFreeCells(map, *room, room->Figure->BlockedExits,
                     [&](Vec2Int c, Vec2Int) { scores.AddValue(c, -1000); });
    }
    return PlaceByScores(map, data, scores, countToGenerate, useLimiter, Shape::againstNeighbour);
}

ENGINE_ASSET(SuperSecretRoomRule);

}  // namespace game
