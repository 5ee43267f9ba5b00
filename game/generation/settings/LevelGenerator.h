// The base of the growth strategies that build a level map, one attempt per call.
#pragma once

#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Math.h"
#include "game/generation/settings/MinorGenerationParams.h"

namespace game {

class LevelMap;
class LevelGeneratorParams;
class SecretRoomGenerator;

class LevelGenerator : public engine::DataAsset {
public:
    using MinorGenerationParams = game::MinorGenerationParams;

    // Builds the map of one attempt; false fails the attempt. `data` may be null (an empty board).
    // A strategy sets the map's `startRooms` as soon as it knows its start cells.
    virtual bool GenerateLevel(LevelMap& levelMap, const LevelGeneratorParams* data,
                               const MinorGenerationParams& changedParams,
                               SecretRoomGenerator* secretRoomGenerator) = 0;
    // The start cells of the latest attempt.
    virtual std::vector<engine::Vec2Int> GetStartRooms() const = 0;
};

}  // namespace game
