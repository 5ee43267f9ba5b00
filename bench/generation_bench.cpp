// Level generation, which runs inside one frame at the end of a fade: every shipped level over many seeds
// (median, 95th percentile and longest call, and attempts per call), and the whole 4,999-attempt path of a
// level that can never succeed.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Content.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/generation/driver/SeededGeneration.h"
#include "game/generation/generators/ReadFromLevel_LevelGenerator.h"
#include "game/generation/settings/LevelGeneratorParams.h"
#include "game/generation/settings/RoomLayoutPicker.h"
#include "game/generation/settings/SecretRoomGenerationRule.h"
#include "game/map/RoomType.h"

namespace {

struct Shipped {
    Shipped()
        : content(UG_CONTENT_DIR),
          world((engine::Log::SetEchoEnabled(false), content.Load(), content)),
          generation(world, content) {}
    engine::Content content;
    engine::World world;
    game::SeededGeneration generation;
};

Shipped& Data() {
    static Shipped shipped;
    return shipped;
}

// Times each call and reports the spread as counters (microseconds).
void Measure(benchmark::State& state, const game::LevelGeneratorParams& params, engine::Vec2Int size) {
    std::vector<double> micros;
    long attempts = 0;
    std::uint32_t seed = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const game::SeededGenerationResult result = Data().generation.Generate(params, seed++, size);
        const auto end = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(result.map);
        micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
        attempts += result.attempts;
    }
    std::sort(micros.begin(), micros.end());
    const auto at = [&](double q) {
        return micros[static_cast<size_t>(q * static_cast<double>(micros.size() - 1))];
    };
    state.counters["median_us"] = at(0.5);
    state.counters["p95_us"] = at(0.95);
    state.counters["max_us"] = micros.back();
    state.counters["attempts"] = static_cast<double>(attempts) / static_cast<double>(micros.size());
}

void BM_GenerateShippedLevel(benchmark::State& state, const std::string& id) {
    const auto* params = Data().content.assets().Get<game::LevelGeneratorParams>(id);
    const std::optional<engine::Vec2Int> size = game::DesignedBoardSize(id);
    if (!params || !size) {
        state.SkipWithError(("no level " + id).c_str());
        return;
    }
    Measure(state, *params, *size);
}

void BM_EveryShippedLevelIsBenchmarked(benchmark::State& state) {
    for (auto _ : state) {
        for (const auto* params : Data().content.assets().All<game::LevelGeneratorParams>()) {
            // A level without a designed board fails the run; the tutorial's boards are placed by hand.
            if (dynamic_cast<const game::ReadFromLevel_LevelGenerator*>(params->LevelGenerator.Get())) continue;
            if (!game::DesignedBoardSize(params->id)) {
                state.SkipWithError(("add " + params->id + " to DesignedBoardSize").c_str());
                return;
            }
        }
    }
}

// A secret kind that can never be placed, placed last (its id is the highest).
class NeverPlacedRule : public game::SecretRoomGenerationRule {
public:
    bool PlaceRooms(game::LevelMap&, const game::DoorCells&, const game::LevelGeneratorParams&, int,
                    bool) override {
        return false;
    }
};

// The largest shipped level, with that kind added: every attempt grows the whole board and places every
// other secret room before it fails.
void BM_GenerateImpossibleLevel(benchmark::State& state) {
    const auto& depths = *Data().content.assets().Get<game::LevelGeneratorParams>("generation/Level_Depths");
    NeverPlacedRule rule;
    game::RoomType kind;
    kind.id = 999;
    kind.typeName = "Impossible";
    kind.isSecretRoom = true;
    kind.rule.Set(&rule);
    game::LevelGeneratorParams impossible;
    impossible.specailRoomTypes = depths.specailRoomTypes;
    impossible.bossRooms = depths.bossRooms;
    impossible.secretRooms = depths.secretRooms;
    impossible.LevelGenerator = depths.LevelGenerator;
    impossible.RoomLayoutPicker = depths.RoomLayoutPicker;
    impossible.GenerationLimiter = depths.GenerationLimiter;
    impossible.maxRoomsCount = depths.maxRoomsCount;
    impossible.minDeadEndsCount = depths.minDeadEndsCount;
    impossible.secretRoomsCount = depths.secretRoomsCount + 1;
    impossible.giveUpRandomlyChance = depths.giveUpRandomlyChance;
    game::LevelGeneratorParams::RoomTypeContainer never;
    never.RoomType.Set(&kind);
    never.cancelGenerationIfNotGenerated = true;
    impossible.secretRooms.insert(impossible.secretRooms.begin(), never);
    Measure(state, impossible, *game::DesignedBoardSize("generation/Level_Depths"));
}

}  // namespace

BENCHMARK(BM_EveryShippedLevelIsBenchmarked)->Iterations(1);
BENCHMARK_CAPTURE(BM_GenerateShippedLevel, Cellar, std::string("generation/Level_Cellar"))->Iterations(2000);
BENCHMARK_CAPTURE(BM_GenerateShippedLevel, Tunnels, std::string("generation/Level_Tunnels"))
    ->Iterations(2000);
BENCHMARK_CAPTURE(BM_GenerateShippedLevel, Crypt, std::string("generation/Level_Crypt"))->Iterations(2000);
BENCHMARK_CAPTURE(BM_GenerateShippedLevel, Halls, std::string("generation/Level_Halls"))->Iterations(2000);
BENCHMARK_CAPTURE(BM_GenerateShippedLevel, Crossroads, std::string("generation/Level_Crossroads"))
    ->Iterations(2000);
BENCHMARK_CAPTURE(BM_GenerateShippedLevel, Depths, std::string("generation/Level_Depths"))->Iterations(1000);
BENCHMARK_CAPTURE(BM_GenerateShippedLevel, Labyrinth, std::string("generation/Level_Labyrinth"))
    ->Iterations(1000);
BENCHMARK(BM_GenerateImpossibleLevel)->Iterations(5)->Unit(benchmark::kMillisecond);
