// The placement rule of the outsider room: a door cell of an ordinary room far from every secret room
// already placed, with a clear winner.
#pragma once

#include "game/generation/rules/DistanceScoredRule.h"

namespace game {

class OutsiderRoom_Rule : public DistanceScoredRule {
public:
    int searchRange = 0;  // designer data that the rule does not read
    float maxDifForRule = 0.2f;

    void Read(engine::FieldReader& r) override;
    // The secret rooms already placed are the landmarks; the map needs one.
    bool CanTryGenerate(LevelMap& map, const LevelGeneratorParams& data, int countToGenerate) override;
    // The smallest distance to a landmark, at most 1000.
    float GetRaward(Vec2Int cell, const std::vector<const Room*>& landmarks) const override;

protected:
    Scoring GetScoring() const override { return {-100000, -10000, 0, 1, true, maxDifForRule}; }
};

}  // namespace game
