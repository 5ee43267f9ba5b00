// Strategies that rewrite the per-attempt settings for challenges.
#pragma once

#include "engine/core/Assets.h"
#include "game/generation/settings/MinorGenerationParams.h"

namespace game {

class LevelGeneratorParams;

// The base copies the level's settings.
class GenerationParamsChanger : public engine::DataAsset {
public:
    virtual MinorGenerationParams GetChangedParams(const LevelGeneratorParams* data, bool ignoreLimiter);
};

// Every attempt ignores the limiters.
class DisableLimiters_GenerationChanger : public GenerationParamsChanger {
public:
    MinorGenerationParams GetChangedParams(const LevelGeneratorParams* data, bool ignoreLimiter) override;
};

// Every attempt keeps the limiters (also late in the retries) and patches every ambiguous cell it can.
class UseBestOverflow_GenerationChanger : public GenerationParamsChanger {
public:
    MinorGenerationParams GetChangedParams(const LevelGeneratorParams* data, bool ignoreLimiter) override;
};

// Scales the room, secret-room and dead-end counts up to a maximum each (products rounded half to even).
class XXL_Generator : public GenerationParamsChanger {
public:
    float secretRoomMult = 1;
    float regularRoomsMult = 1;
    float deadendsMult = 1;
    int MaxSecretRooms = 0;
    int MaxRegularRooms = 0;
    int MaxDeadends = 0;

    void Read(engine::FieldReader& r) override;
    MinorGenerationParams GetChangedParams(const LevelGeneratorParams* data, bool ignoreLimiter) override;
};

}  // namespace game
