// The placement rule of the super secret room: a free cell behind one door, as far from the start as
// possible.
#pragma once

#include "game/generation/rules/StarterSecretRoom.h"
#include "game/generation/settings/SecretRoomGenerationRule.h"

namespace game {

class SuperSecretRoomRule : public SecretRoomGenerationRule {
public:
    bool PlaceRooms(LevelMap& map, const DoorCells& doors, const LevelGeneratorParams& data,
                    int countToGenerate, bool useLimiter) override;
    static int CalculateDistance(const LevelMap& levelMap, const Room& owner, Vec2Int exit_2_pos) {
        return StarterSecretRoom::CalculateDistance(levelMap, owner, exit_2_pos);
    }
};

}  // namespace game
