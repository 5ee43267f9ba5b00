// The scene-built "generator" of tutorial boards: it copies the rooms placed by hand in the current tutorial
// level onto the map. It draws nothing and places no secret rooms of its own.
#pragma once

#include "game/generation/settings/LevelGenerator.h"

namespace game {

class ReadFromLevel_LevelGenerator : public LevelGenerator {
public:
    engine::Vec2Int startPos;  // the cell of the hand-placed start room

    bool GenerateLevel(LevelMap& levelMap, const LevelGeneratorParams* data,
                       const MinorGenerationParams& changedParams,
                       SecretRoomGenerator* secretRoomGenerator) override;
    std::vector<engine::Vec2Int> GetStartRooms() const override { return {startPos}; }
};

}  // namespace game
