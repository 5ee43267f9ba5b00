// The settings of one generation attempt, copied from the level's parameters and changed by challenges.
#pragma once

namespace game {

class LevelGeneratorParams;

class MinorGenerationParams {
public:
    MinorGenerationParams() = default;
    // Copies the counts and the give-up chance from the asset (zeros without one).
    MinorGenerationParams(const LevelGeneratorParams* params, bool ignoreLimiters_);

    int maxRoomsCount = 0;
    int minDeadEndsCount = 0;
    int secretRoomsCount = 0;
    float giveUpRandomlyChance = 0.5f;
    bool ignoreLimiters = false;
    bool useBestOverflow = false;
    // Set by a growth that refuses an attempt past the limiters' overall maximum: since that count only
    // grows, placing the secret rooms stops as soon as it is past.
    bool stopPastOverallLimit = false;
};

}  // namespace game
