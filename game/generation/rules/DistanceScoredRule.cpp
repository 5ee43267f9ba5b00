// Scoring by distance to landmark rooms.
#include "game/generation/rules/DistanceScoredRule.h"

#include <cmath>

#include "game/map/RoomType.h"
#include "game/map/Room_Figure.h"

namespace game {

// Straight-line distance, not steps on the board: (0, 0) to (3, 4) is 5, not 7.
float DistanceScoredRule::Distance(Vec2Int a, Vec2Int b) {
    const float dx = static_cast<float>(a.x - b.x), dy = static_cast<float>(a.y - b.y);
    return std::sqrt(dx * dx + dy * dy);
}

bool DistanceScoredRule::PlaceRooms(LevelMap& map, const DoorCells& doors, const LevelGeneratorParams& data,
                                    int countToGenerate, bool useLimiter) {
    const Scoring scoring = GetScoring();
    NewScores(map);
    for (const DoorCells::RoomCells& room : doors.Rooms()) {
        ForFreeCells(map, room.blocked,
                     [&](Vec2Int c, Vec2Int) { costMap.AddValue(c, scoring.blockedExit); });
        const float base = room.room->IsSecret() ? scoring.secretBase : scoring.ordinaryBase;
        ForFreeCells(map, room.exits, [&](Vec2Int c, Vec2Int) {
            // The first room to reach a cell fixes its base, so further doors add nothing. A cell
            // already marked as a wall has a key and gets no base, while a wall found later is
            // still added to the door's score.
            if (!costMap.HasKey(c))
                costMap.SetValue(c, base + scoring.rewardSign * GetRaward(c, specialRooms));
        });
    }
    costMap.ReSort();
    if (!LimiterAccepts(data, SecretRoomType.Get(), costMap, countToGenerate, useLimiter)) return false;
    // A lead equal to the limit is refused too: with 0.2, best cells of 995 and 994.9 place
    // nothing.
    if (scoring.clearWinner && costMap.GetDifOfTwoMaxPositions(countToGenerate) <= scoring.maxDifForRule)
        return false;
    return PlaceOnBestCells(map, data, costMap, countToGenerate, Shape::startRoom);
}

}  // namespace game
