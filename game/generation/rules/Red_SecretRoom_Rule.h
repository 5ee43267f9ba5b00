// The placement rule of the red secret room: a free cell beside many door cells of ordinary rooms.
#pragma once

#include "game/generation/settings/SecretRoomGenerationRule.h"

namespace game {

class Red_SecretRoom_Rule : public SecretRoomGenerationRule {
public:
    int minAdjasentPositions = 0;  // the lowest score accepted

    void Read(engine::FieldReader& r) override;
    bool GenerateRooms(LevelMap& map, const LevelGeneratorParams& data, int countToGenerate,
                       bool useLimiter) override;

private:
    std::vector<Vec2Int> seen_;  // the cells counted for one room or cell; its storage serves every call
};

}  // namespace game
