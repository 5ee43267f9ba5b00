// The attempt loop of level generation.
#include "game/generation/driver/LevelGenerationController.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "game/generation/driver/GenerationParamsChanger.h"
#include "game/generation/generators/SecretRoomGenerator.h"
#include "game/generation/settings/LevelGenerator.h"
#include "game/generation/settings/LevelGeneratorParams.h"
#include "game/map/LevelMap.h"

namespace game {

// Runs whole generation attempts on one map until the level generator accepts one or the attempts
// run out. Generate first settles which level generator and secret-room generator to use, then
// prepares the map, and for each attempt resets it, builds the minor settings and hands everything
// to the generator. The levelMap member is both the result and the storage for the next call, so a
// caller that still holds the returned pointer makes the next call allocate a new map.
void LevelGenerationController::Read(engine::FieldReader& r) {
    r.Field("levelGenerator", levelGenerator);
    r.Field("LevelGeneratorParams", LevelGeneratorParams);
    r.Field("LargeMapSize", LargeMapSize);
    r.Field("LargeMapStart", LargeMapStart);
    r.Field("default_SecretGenerator", default_SecretGenerator);
}

std::shared_ptr<LevelMap> LevelGenerationController::Generate(bool ignoreLimiters) {
    // Reset before the early return, so a call without a level generator reports 0 attempts.
    lastAttemptCount_ = 0;
    const game::LevelGeneratorParams* params = LevelGeneratorParams.Get();
    LevelGenerator* generator =
        levelGenerator ? levelGenerator.Get() : (params ? params->LevelGenerator.Get() : nullptr);
    if (!generator) {
        engine::Log::Error("Level generation has no level generator");
        return nullptr;
    }
    game::SecretRoomGenerator* secretGenerator =
        SecretRoomGenerator ? SecretRoomGenerator.Get() : default_SecretGenerator.Get();
    static const GenerationContext plainContext;
    GenerationScope scope(context_ ? *context_ : plainContext, &world());

    // Every attempt starts from an empty map. The map of the last call is used again when the caller has let
    // it go, and every attempt of a call empties the same map, keeping its storage.
    const bool reusable = levelMap && levelMap.use_count() == 1 && levelMap->level.width() == LargeMapSize.x &&
                          levelMap->level.height() == LargeMapSize.y;
    if (!reusable) levelMap = std::make_shared<LevelMap>(LargeMapSize.x, LargeMapSize.y);
    for (int attempt = 0;; ++attempt) {
        // A map just allocated is already empty, so the first attempt clears it only when it was
        // reused.
        if (attempt > 0 || reusable) levelMap->Clear();
        // Rewritten on every attempt because a generator may move the start cell while it works,
        // as the multiple-start one does for each branch.
        levelMap->LevelX = LargeMapSize.x;
        levelMap->LevelY = LargeMapSize.y;
        levelMap->StartRoomX = LargeMapStart.x;
        levelMap->StartRoomY = LargeMapStart.y;
        // Setting the flag makes this branch run at most once a call. The attempt index starts at
        // 0, so the change first affects the attempt with index 3000.
        if (attempt >= scaryCount && !ignoreLimiters) {
            engine::Log::Info("Scary count reached!");
            ignoreLimiters = true;
        }
        // Index 4998 is the last attempt that runs; at 4999 the loop gives up, with
        // lastAttemptCount_ left at 4999.
        if (attempt >= maxGenerationCount) {
            engine::Log::Info("Main Loop fail (out of available iterations!)");
            return nullptr;
        }
        lastAttemptCount_ = attempt + 1;
        // Built inside the loop because ignoreLimiters can change between attempts.
        const MinorGenerationParams minor =
            GenerationParamsChanger ? GenerationParamsChanger->GetChangedParams(params, ignoreLimiters)
                                    : MinorGenerationParams(params, ignoreLimiters);
        if (generator->GenerateLevel(*levelMap, params, minor, secretGenerator)) {
            levelMap->startRooms = generator->GetStartRooms();
            engine::Log::Info("Generation try count:" + std::to_string(attempt + 1) + "/" +
                              std::to_string(maxGenerationCount));
            return levelMap;
        }
    }
}

ENGINE_COMPONENT(LevelGenerationController);

}  // namespace game
