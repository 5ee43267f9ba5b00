// Seeded generation outside the level scene.
#include "game/generation/driver/SeededGeneration.h"

#include "engine/core/Content.h"
#include "engine/core/World.h"
#include "game/foundation/random/GameRandom.h"
#include "game/generation/driver/LevelGenerationController.h"
#include "game/generation/generators/SecretRoomGenerator.h"
#include "game/generation/settings/LevelGeneratorParams.h"

namespace game {

// Looks up the board size for a known parameters id and runs seeded generation on a board of a
// given size. The two parts are independent: Generate takes the size from its caller and does not
// consult the table. A SeededGeneration object adds one driver to the world and reuses it, so each
// Generate call overwrites the parameters, board and stream state of the call before.
std::optional<engine::Vec2Int> DesignedBoardSize(std::string_view paramsId) {
    struct Designed {
        std::string_view id;
        engine::Vec2Int size;
    };
    static constexpr Designed kShipped[] = {
        {"generation/Level_Cellar", {13, 13}},     {"generation/Level_Tunnels", {13, 13}},
        {"generation/Level_Crypt", {13, 13}},      {"generation/Level_Halls", {13, 13}},
        {"generation/Level_Crossroads", {13, 13}}, {"generation/Level_Depths", {20, 20}},
        {"generation/Level_Labyrinth", {20, 20}},
        {"generation/Practice_Secret", {13, 13}},  {"generation/Practice_StarterSecret", {13, 13}},
        {"generation/Practice_SuperSecret", {13, 13}}, {"generation/Practice_BlockedSecret", {13, 13}},
        {"generation/Practice_RedSecret", {13, 13}}, {"generation/Practice_BlackMarket", {13, 13}},
        {"generation/Practice_Boulder", {13, 13}}, {"generation/Practice_Mirror", {13, 13}},
    };
    // The id must match exactly, including its folder prefix; anything else falls through to
    // nullopt.
    for (const Designed& d : kShipped)
        if (d.id == paramsId) return d.size;
    return std::nullopt;
}

SeededGeneration::SeededGeneration(engine::World& world, engine::Content& content)
    : controller_(world.CreateObject("LevelGeneration")->AddComponent<LevelGenerationController>()) {
    controller_->default_SecretGenerator.Set(
        content.assets().Get<SecretRoomGenerator>(kDefaultSecretRoomGeneratorId));
}

SeededGenerationResult SeededGeneration::Generate(const LevelGeneratorParams& params, std::uint32_t seed,
                                                  engine::Vec2Int boardSize) {
    // The asset reference takes a non-const pointer, hence the cast; the driver itself reads the
    // parameters through a const pointer.
    controller_->LevelGeneratorParams.Set(const_cast<LevelGeneratorParams*>(&params));
    controller_->LargeMapSize = boardSize;
    // Integer division picks the start cell: 13 gives 6, the exact middle, and 20 gives 10, the
    // upper of the two middle cells.
    controller_->LargeMapStart = {boardSize.x / 2, boardSize.y / 2};
    GameRandom::SetState(GameRandom::RandomType::levelGen, engine::Random(seed).GetState());
    SeededGenerationResult result;
    // A failed run leaves the map null, but the attempt count and stream state below are still
    // filled in.
    result.map = controller_->Generate();
    result.attempts = controller_->LastAttemptCount();
    // Read after generation, so the state includes the draws of failed attempts too.
    result.streamAfter = GameRandom::FindStateOrCreate(GameRandom::RandomType::levelGen);
    return result;
}

}  // namespace game
