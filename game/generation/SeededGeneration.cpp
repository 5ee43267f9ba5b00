// Seeded generation outside the level scene.
#include "game/generation/SeededGeneration.h"

#include "engine/core/Content.h"
#include "engine/core/World.h"
#include "game/foundation/GameRandom.h"
#include "game/generation/LevelGenerationController.h"
#include "game/generation/LevelGeneratorParams.h"
#include "game/generation/SecretRoomGenerator.h"

namespace game {

// Runs the level generation driver from a parameters asset, a seed and a board size. The
// constructor adds the driver to the world and gives it the default secret-room generator;
// Generate then reuses that one driver, setting its inputs and the random stream before each run.
// The result carries the map, the attempt count and the stream state left behind.
SeededGeneration::SeededGeneration(engine::World& world, engine::Content& content)
    : controller_(world.CreateObject("LevelGeneration")->AddComponent<LevelGenerationController>()) {
    controller_->default_SecretGenerator.Set(
        content.assets().Get<SecretRoomGenerator>(kDefaultSecretRoomGeneratorId));
}

SeededGenerationResult SeededGeneration::Generate(const LevelGeneratorParams& params, std::uint32_t seed,
                                                  engine::Vec2Int boardSize) {
    controller_->LevelGeneratorParams.Set(const_cast<LevelGeneratorParams*>(&params));
    controller_->LargeMapSize = boardSize;
    controller_->LargeMapStart = {boardSize.x / 2, boardSize.y / 2};
    // Seeding has to come before the controller runs, because it replaces whatever state earlier
    // draws left in the stream.
    GameRandom::SetState(GameRandom::RandomType::levelGen, engine::Random(seed).GetState());
    SeededGenerationResult result;
    result.map = controller_->Generate();
    result.attempts = controller_->LastAttemptCount();
    result.streamAfter = GameRandom::FindStateOrCreate(GameRandom::RandomType::levelGen);
    return result;
}

}  // namespace game
