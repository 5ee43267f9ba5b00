// The placement rule of the ultra secret room.
#include "game/generation/rules/Ultra_SecretRoom_Rule.h"

#include <algorithm>

#include "engine/core/TypeRegistry.h"
#include "game/map/LevelMap.h"

namespace game {

float Ultra_SecretRoom_Rule::GetRaward(Vec2Int cell, const std::vector<const Room*>& landmarks) const {
    float farthest = 0;
    for (const Room* room : landmarks) farthest = std::max(farthest, Distance(cell, room->position));
    return 1000 - farthest;
}

ENGINE_ASSET(Ultra_SecretRoom_Rule);

}  // namespace game
