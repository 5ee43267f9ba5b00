// The generation changers.
#include "game/generation/driver/GenerationParamsChanger.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"

namespace game {

// Each changer builds a new MinorGenerationParams from the level's parameters and adjusts that
// copy, so the asset keeps its values and scaling does not pile up over retries. The generation
// loop asks for the settings anew on every attempt and passes its current limiter flag, which a
// changer may follow or override.
MinorGenerationParams GenerationParamsChanger::GetChangedParams(const LevelGeneratorParams* data,
                                                                bool ignoreLimiter) {
    return MinorGenerationParams(data, ignoreLimiter);
}

MinorGenerationParams DisableLimiters_GenerationChanger::GetChangedParams(const LevelGeneratorParams* data,
                                                                          bool) {
    return MinorGenerationParams(data, true);
}

// Passing false in place of the caller's flag is what keeps the limiters on after the loop has
// switched to ignoring them.
MinorGenerationParams UseBestOverflow_GenerationChanger::GetChangedParams(const LevelGeneratorParams* data,
                                                                          bool) {
    MinorGenerationParams params(data, false);
    params.useBestOverflow = true;
    return params;
}

void XXL_Generator::Read(engine::FieldReader& r) {
    r.Field("secretRoomMult", secretRoomMult);
    r.Field("regularRoomsMult", regularRoomsMult);
    r.Field("deadendsMult", deadendsMult);
    // The maximums are required because their default of 0 would cap any positive count at 0.
    r.Required("MaxSecretRooms", MaxSecretRooms);
    r.Required("MaxRegularRooms", MaxRegularRooms);
    r.Required("MaxDeadends", MaxDeadends);
}

MinorGenerationParams XXL_Generator::GetChangedParams(const LevelGeneratorParams* data, bool ignoreLimiter) {
    MinorGenerationParams params(data, ignoreLimiter);
    // The cap applies after rounding. With a factor of 1.5, a count of 5 gives 7.5 and rounds to
    // 8, and a maximum of 7 then yields 7.
    auto scaled = [](float mult, int count, int max) {
        const float product = mult * static_cast<float>(count);
        return std::min(engine::RoundToInt(product), max);
    };
    params.maxRoomsCount = scaled(regularRoomsMult, params.maxRoomsCount, MaxRegularRooms);
    params.secretRoomsCount = scaled(secretRoomMult, params.secretRoomsCount, MaxSecretRooms);
    params.minDeadEndsCount = scaled(deadendsMult, params.minDeadEndsCount, MaxDeadends);
    return params;
}

ENGINE_ASSET(GenerationParamsChanger);
ENGINE_ASSET(DisableLimiters_GenerationChanger);
ENGINE_ASSET(UseBestOverflow_GenerationChanger);
ENGINE_ASSET(XXL_Generator);

}  // namespace game
