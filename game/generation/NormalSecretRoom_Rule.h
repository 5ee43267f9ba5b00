// The placement rule of the common secret room: the free cell entered by the most doors of ordinary rooms.
#pragma once

#include "game/generation/SecretRoomGenerationRule.h"

namespace game {

class NormalSecretRoom_Rule : public SecretRoomGenerationRule {
public:
    engine::AssetRef<const RoomType> SecretRoomType;
    RuleCostMap costMap;  // the latest call's scores

    void Read(engine::FieldReader& r) override;
    bool GenerateRooms(LevelMap& map, const LevelGeneratorParams& data, int countToGenerate,
                       bool useLimiter) override;
};

}  // namespace game
