// The generation driver on the board hub's object: it builds a new level map from the level's growth
// strategy and parameters, retrying whole attempts until one succeeds (at most 4,999), and ignoring the
// secret-room limiters from attempt 3,000 on. Every random number comes from the level-generation stream,
// so the same stream state always gives the same map.
#pragma once

#include <memory>

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/generation/settings/GenerationContext.h"

namespace game {

class GenerationParamsChanger;
class LevelGenerator;
class LevelGeneratorParams;
class LevelMap;
class SecretRoomGenerator;

class LevelGenerationController : public engine::Component {
public:
    static constexpr int maxGenerationCount = 4999;
    static constexpr int scaryCount = 3000;

    engine::AssetRef<LevelGenerator> levelGenerator;  // null: the parameters' own strategy
    engine::AssetRef<game::LevelGeneratorParams> LevelGeneratorParams;
    bool hideSecretRooms = false;
    bool isLargeMap = false;
    engine::Vec2Int LargeMapSize{13, 13};
    engine::Vec2Int LargeMapStart{6, 6};
    engine::AssetRef<game::SecretRoomGenerator> default_SecretGenerator;
    engine::AssetRef<game::SecretRoomGenerator> SecretRoomGenerator;  // set by a challenge; null: the default
    engine::AssetRef<game::GenerationParamsChanger> GenerationParamsChanger;  // set by a challenge
    std::shared_ptr<LevelMap> levelMap;                                       // the map of the latest attempt

    void Read(engine::FieldReader& r) override;

    // A new level map, or null when every attempt failed. With ignoreLimiters every attempt ignores the
    // secret-room limiters (the board hub's second try after a failed generation).
    std::shared_ptr<LevelMap> Generate(bool ignoreLimiters = false);
    void SetHideSecretRooms(bool hide) { hideSecretRooms = hide; }
    // The attempts the latest Generate call ran.
    int LastAttemptCount() const { return lastAttemptCount_; }

    // What generation reads from the rest of the game; null: the plain defaults. Not owned.
    void SetContext(const GenerationContext* context) { context_ = context; }
    const GenerationContext* Context() const { return context_; }

private:
    const GenerationContext* context_ = nullptr;
    int lastAttemptCount_ = 0;
};

}  // namespace game
