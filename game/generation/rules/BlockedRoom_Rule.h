// The placement rule of the blocked secret room: a free cell closed in by two or more walls of ordinary
// rooms.
#pragma once

#include "game/generation/settings/SecretRoomGenerationRule.h"

namespace game {

class BlockedRoom_Rule : public SecretRoomGenerationRule {
public:
    bool PlaceRooms(LevelMap& map, const DoorCells& doors, const LevelGeneratorParams& data,
                    int countToGenerate, bool useLimiter) override;
};

}  // namespace game
