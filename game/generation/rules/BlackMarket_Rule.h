// The placement rule of the black market: a door cell of an ordinary room close to the treasure rooms and
// shops, with a clear winner.
#pragma once

#include "game/generation/rules/DistanceScoredRule.h"

namespace game {

class BlackMarket_Rule : public DistanceScoredRule {
public:
    engine::AssetRef<const RoomType> treasureRoom;
    engine::AssetRef<const RoomType> Shop;
    float maxDifForRule = 0.2f;

    void Read(engine::FieldReader& r) override;
    // The treasure rooms and shops are the landmarks; the map needs one.
    bool CanTryGenerate(LevelMap& map, const LevelGeneratorParams& data, int countToGenerate) override;
    // The largest distance to a landmark (0 without any).
    float GetRaward(Vec2Int cell, const std::vector<const Room*>& landmarks) const override;

protected:
    Scoring GetScoring() const override { return {-10000, 0, 1000, -1, true, maxDifForRule}; }
};

}  // namespace game
