// The placement rule of the black market.
#include "game/generation/rules/BlackMarket_Rule.h"

#include <algorithm>

#include "engine/core/TypeRegistry.h"
#include "game/map/LevelMap.h"
#include "game/map/RoomType.h"

namespace game {

void BlackMarket_Rule::Read(engine::FieldReader& r) {
    SecretRoomGenerationRule::Read(r);
    r.Required("treasureRoom", treasureRoom);
    r.Required("Shop", Shop);
    r.Field("maxDifForRule", maxDifForRule);
}

bool BlackMarket_Rule::CanTryGenerate(LevelMap& map, const LevelGeneratorParams&, int) {
    // Rebuilds the landmark list on each call, so no pointer from an earlier map stays in it. The
    // pointers are borrowed from `map.rooms`.
    specialRooms.clear();
    for (const auto& room : map.rooms)
        if (room->type && (room->type == treasureRoom.Get() || room->type == Shop.Get()))
            specialRooms.push_back(room.get());
    return !specialRooms.empty();
}

// The farthest landmark decides, and the reward is taken away: an ordinary door cell 3 and 5 away
// from two shops scores 1000 - 5 = 995, so a cell must be close to all of them.
float BlackMarket_Rule::GetRaward(Vec2Int cell, const std::vector<const Room*>& landmarks) const {
    float farthest = 0;
    for (const Room* room : landmarks) farthest = std::max(farthest, Distance(cell, room->position));
    return farthest;
}

ENGINE_ASSET(BlackMarket_Rule);

}  // namespace game
