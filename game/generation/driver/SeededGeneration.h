// Generating a level from its parameters and a seed, outside the level scene: the command-line map
// generator, the golden-map tests and the generation benchmark use it. The seed sets the level-generation
// stream, so a parameters asset and a seed always give the same map.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Random.h"

namespace engine {
class Content;
class World;
}  // namespace engine

namespace game {

class LevelGenerationController;
class LevelGeneratorParams;
class LevelMap;

// The id of the secret-room generator of normal runs in the shipped content.
inline constexpr const char* kDefaultSecretRoomGeneratorId = "generation/SecretRooms_Default";

// The board a shipped level's parameters are designed for (content/README.md), by the parameters' id; none
// for parameters that are not shipped. In a run the level step sets the board; tools and checks use this.
std::optional<engine::Vec2Int> DesignedBoardSize(std::string_view paramsId);

struct SeededGenerationResult {
    std::shared_ptr<LevelMap> map;  // null when every attempt failed
    int attempts = 0;
    engine::RandomState streamAfter;  // the level-generation stream after the call
};

class SeededGeneration {
public:
    // Puts a generation driver into the world, with the content's default secret-room generator.
    SeededGeneration(engine::World& world, engine::Content& content);

    // The level of the parameters on a board of that size (the start cell at its centre).
    SeededGenerationResult Generate(const LevelGeneratorParams& params, std::uint32_t seed,
                                    engine::Vec2Int boardSize = {13, 13});
    LevelGenerationController& controller() { return *controller_; }

private:
    LevelGenerationController* controller_;
};

}  // namespace game
