// The placement rule of the common secret room: the free cell entered by the most doors of ordinary rooms.
#pragma once

#include "game/generation/settings/SecretRoomGenerationRule.h"

namespace game {

class NormalSecretRoom_Rule : public SecretRoomGenerationRule {
public:
    bool PlaceRooms(LevelMap& map, const DoorCells& doors, const LevelGeneratorParams& data,
                    int countToGenerate, bool useLimiter) override;
};

}  // namespace game
