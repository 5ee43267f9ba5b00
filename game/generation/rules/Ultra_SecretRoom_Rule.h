// The placement rule of the ultra secret room: a door cell of an ordinary room close to every secret room
// already placed.
#pragma once

#include "game/generation/rules/OutsiderRoom_Rule.h"

namespace game {

class Ultra_SecretRoom_Rule : public OutsiderRoom_Rule {
public:
    // 1000 minus the largest distance to a landmark (1000 without any).
    float GetRaward(Vec2Int cell, const std::vector<const Room*>& landmarks) const override;

protected:
    Scoring GetScoring() const override { return {-100000, -10000, 0, 1, false, 0}; }
};

}  // namespace game
