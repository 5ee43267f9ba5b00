// The shared scoring of the rules that place a secret room by its distance to a set of landmark rooms (black
// market, outsider and ultra secret rooms): each free door cell of a room scores a base value for the room
// and a reward from its distances to the landmarks (added, or taken away for the black market); wall cells
// are ruled out. Some of these rules also
// want a clear winner: the best cell must lead the next by more than `maxDifForRule`.
#pragma once

#include <vector>

#include "game/generation/settings/SecretRoomGenerationRule.h"

namespace game {

class DistanceScoredRule : public SecretRoomGenerationRule {
public:
    std::vector<const Room*> specialRooms;  // the landmark rooms, set by CanTryGenerate

    bool PlaceRooms(LevelMap& map, const DoorCells& doors, const LevelGeneratorParams& data,
                    int countToGenerate, bool useLimiter) override;
    // The reward of a cell for its distances (between anchors) to the landmark rooms.
    virtual float GetRaward(Vec2Int cell, const std::vector<const Room*>& landmarks) const = 0;

protected:
    struct Scoring {
        float blockedExit;   // added to every free wall cell
        float secretBase;    // the base of a door cell of a secret room
        float ordinaryBase;  // the base of a door cell of an ordinary room
        float rewardSign;    // +1: the reward is added; -1: it is taken away
        bool clearWinner;    // whether the best cell must lead the next one
        float maxDifForRule;
    };
    virtual Scoring GetScoring() const = 0;
    static float Distance(Vec2Int a, Vec2Int b);
};

}  // namespace game
