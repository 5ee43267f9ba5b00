// The placement rule of the starter secret room: a free cell behind one door, as near the start as possible.
#pragma once

#include "game/generation/settings/SecretRoomGenerationRule.h"

namespace game {

class StarterSecretRoom : public SecretRoomGenerationRule {
public:
    bool PlaceRooms(LevelMap& map, const DoorCells& doors, const LevelGeneratorParams& data,
                    int countToGenerate, bool useLimiter) override;
    // Steps through the room from where it was entered to the exit; -1 when the shapes do not say.
    static int CalculateDistance(const LevelMap& levelMap, const Room& owner, Vec2Int exit_2_pos);
};

}  // namespace game
