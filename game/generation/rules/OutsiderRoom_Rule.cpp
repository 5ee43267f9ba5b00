// The placement rule of the outsider room.
#include "game/generation/rules/OutsiderRoom_Rule.h"

#include <algorithm>

#include "engine/core/TypeRegistry.h"
#include "game/map/LevelMap.h"
#include "game/map/RoomType.h"

namespace game {

void OutsiderRoom_Rule::Read(engine::FieldReader& r) {
    SecretRoomGenerationRule::Read(r);
    r.Field("searchRange", searchRange);
    r.Field("maxDifForRule", maxDifForRule);
}

// The landmarks are the secret rooms on the map at this moment, so the result depends on what was
// placed before this rule runs.
bool OutsiderRoom_Rule::CanTryGenerate(LevelMap& map, const LevelGeneratorParams&, int) {
    specialRooms.clear();
    for (const auto& room : map.rooms)
        if (room->IsSecret()) specialRooms.push_back(room.get());
    return !specialRooms.empty();
}

// The nearest secret room decides: with secret rooms 3 and 7 away, an ordinary door cell scores 0
// + 3 = 3.
float OutsiderRoom_Rule::GetRaward(Vec2Int cell, const std::vector<const Room*>& landmarks) const {
    float nearest = 1000;
    for (const Room* room : landmarks) nearest = std::min(nearest, Distance(cell, room->position));
    return nearest;
}

ENGINE_ASSET(OutsiderRoom_Rule);

}  // namespace game
