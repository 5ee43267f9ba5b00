// Fixed bundles of secret kinds for the puzzle mode.
#include "game/generation/generators/PuzzleMode_Generator.h"

#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "game/foundation/random/GameRandom.h"
#include "game/generation/settings/GenerationContext.h"
#include "game/generation/settings/SecretRoomGenerationRule.h"
#include "game/map/RoomType.h"

namespace game {

void PuzzleMode_Generator::RoomGenerationBundle::Read(engine::FieldReader& r) {
    r.Required("rooms", rooms);
}

void PuzzleMode_Generator::Read(engine::FieldReader& r) {
    r.Field("bundles_easy", bundles_easy);
    r.Field("bundles_normal", bundles_normal);
    r.Field("bundles_hard", bundles_hard);
    r.Field("small", small);
    r.Field("normal", normal);
    r.Field("large", large);
}

// The step is matched by asset identity with the three board sizes, and any other step, or none,
// gives null. The result points at the member pool itself, so what the caller erases from it stays
// used for later levels.
std::vector<PuzzleMode_Generator::RoomGenerationBundle>* PuzzleMode_Generator::GetBundle() {
    const engine::DataAsset* step = GenerationContext::Current().GetPreviousAction();
    auto pool = [](std::vector<RoomGenerationBundle>& current, const std::vector<RoomGenerationBundle>& all) {
        // The refill copies the configured bundles, which therefore stay complete while the pool
        // shrinks. If none are configured the pool stays empty, so callers must test for that as
        // well as for null.
        if (current.empty()) current = all;
        return &current;
    };
    if (!step) return nullptr;
    if (step == small.Get()) return pool(curentBundle_easy, bundles_easy);
    if (step == normal.Get()) return pool(curentBundle_normal, bundles_normal);
    if (step == large.Get()) return pool(curentBundle_hard, bundles_hard);
    return nullptr;
}

bool PuzzleMode_Generator::AddSecretRooms(LevelMap& map, const LevelGeneratorParams& mainParams,
                                          const MinorGenerationParams& minorParams) {
    // A bundle that is still saved belongs to an attempt that failed. It is used again, so retries
    // of a level keep the same kinds and take nothing more from the pool.
    if (savedBundle.rooms.empty()) {
        std::vector<RoomGenerationBundle>* pool = GetBundle();
        if (!pool || pool->empty()) {
            engine::Log::Error("Cant find puzzle bundle for curent level");
            return false;
        }
        const int index =
            GameRandom::Range(GameRandom::RandomType::levelGen, 0, static_cast<int>(pool->size()));
        // The bundle is copied out before its pool entry is erased, since the erase would destroy
        // or overwrite the entry.
        savedBundle = (*pool)[index];
        pool->erase(pool->begin() + index);
    }
    ClearErrorRooms();

    SecretRoomContainer chosen;
    for (size_t i = 0; i < savedBundle.rooms.size(); ++i) {
        const auto& entry = savedBundle.rooms[i];
        // A kind without a rule is only logged here; PlaceChosenKinds later skips it without
        // failing the attempt.
        if (!SecretRoomGenerationRule::Of(entry.RoomType.Get()))
            engine::Log::Info("Container i:" + std::to_string(i) + " " +
                              (entry.RoomType ? entry.RoomType->typeName : std::string()) + " RULE = NULL");
        LevelGeneratorParams::RoomTypeContainer container;
        container.RoomType = entry.RoomType;
        for (const auto& first : savedBundle.rooms) {
            if (first.RoomType == entry.RoomType) {
                container.count = first.count;
                break;
            }
        }
        container.chanceToGen = 1;
        // A failed placement of any kind in the bundle now fails the whole attempt, whatever flag
        // the bundle's entry carries. A kind whose rule does not apply is still just skipped.
        container.cancelGenerationIfNotGenerated = true;
        chosen.Add(container);
    }
    if (!PlaceChosenKinds(map, mainParams, minorParams, chosen, LastRoomTest::ruleApplies, &generationErr))
        return false;
    // Emptying the saved bundle marks the level as done, so the next call draws a new one. This
    // must happen only after success; the return above keeps the bundle for the retry.
    savedBundle = RoomGenerationBundle();
    return true;
}

ENGINE_ASSET(PuzzleMode_Generator);

}  // namespace game
