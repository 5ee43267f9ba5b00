// The shipped levels as generated: fixed seeds give the maps checked in under golden/, the same seed always
// gives the same map, and every level keeps the rules of growth over many seeds.
//
// After an intended change to generation or to the shipped levels, regenerate the golden maps with
//   UG_UPDATE_GOLDEN=1 build/asan/tests/game_tests --gtest_filter='GeneratedLevelsTest.*'
// and review the diff.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/generation/driver/LevelMapText.h"
#include "game/generation/driver/SeededGeneration.h"
#include "game/generation/generators/ReadFromLevel_LevelGenerator.h"
#include "game/map/LevelMap.h"
#include "game/map/RoomType.h"
#include "game/map/Room_Figure.h"
#include "tests/game/generation/GenerationTestKit.h"

namespace {

using engine::Vec2Int;

// Named from the source tree, not from __FILE__, which a compiler cache may make relative.
const std::filesystem::path kGoldenFolder =
    std::filesystem::path(UG_TEST_SOURCE_DIR) / "game/generation/golden";

class GeneratedLevelsTest : public ::testing::Test {
protected:
    engine::Content& content = generation_tests::ShippedContent();
    engine::World world{content};
    game::SeededGeneration generation{world, content};

    void SetUp() override { engine::Log::SetEchoEnabled(false); }
    void TearDown() override {
        engine::Log::SetEchoEnabled(true);
        world.Shutdown();
    }
    const game::LevelGeneratorParams& Params(const std::string& id) {
        const auto* params = content.assets().Get<game::LevelGeneratorParams>(id);
        EXPECT_NE(params, nullptr) << id;
        return *params;
    }
    std::string Text(const std::string& id, std::uint32_t seed, Vec2Int size) {
        const game::SeededGenerationResult result = generation.Generate(Params(id), seed, size);
        if (!result.map) return "no level";
        return std::to_string(result.attempts) + " attempts\n" + game::LevelMapText(*result.map);
    }
};

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST_F(GeneratedLevelsTest, FixedSeedsGiveTheGoldenMaps) {
    struct Golden {
        const char* params;
        Vec2Int size;
        std::uint32_t seed;
    } goldens[] = {
        {"generation/Level_Tunnels", {13, 13}, 1},    {"generation/Level_Tunnels", {13, 13}, 2024},
        {"generation/Level_Depths", {20, 20}, 7},     {"generation/Level_Depths", {20, 20}, 99},
        {"generation/Level_Crossroads", {13, 13}, 3}, {"generation/Level_Labyrinth", {20, 20}, 1},
        {"generation/Level_Labyrinth", {20, 20}, 2},  {"generation/Level_Labyrinth", {20, 20}, 77},
    };
    const bool update = std::getenv("UG_UPDATE_GOLDEN") != nullptr;
    for (const Golden& g : goldens) {
        const std::string name = std::string(g.params).substr(std::string("generation/").size()) + "_" +
                                 std::to_string(g.seed) + ".txt";
        const std::string text = Text(g.params, g.seed, g.size);
        if (update) {
            std::filesystem::create_directories(kGoldenFolder);
            std::ofstream(kGoldenFolder / name) << text;
            continue;
        }
        EXPECT_EQ(text, ReadFile(kGoldenFolder / name))
            << name << " changed; see this file's header to regenerate";
    }
}

TEST_F(GeneratedLevelsTest, TheSameSeedGivesTheSameMapAndStream) {
    const auto& params = Params("generation/Level_Labyrinth");  // every secret kind
    const game::SeededGenerationResult a = generation.Generate(params, 555, {20, 20});
    const game::SeededGenerationResult b = generation.Generate(params, 555, {20, 20});
    ASSERT_TRUE(a.map && b.map);
    EXPECT_EQ(game::LevelMapText(*a.map), game::LevelMapText(*b.map));
    EXPECT_EQ(a.streamAfter, b.streamAfter);
    EXPECT_EQ(a.attempts, b.attempts);
    const game::SeededGenerationResult other = generation.Generate(params, 556, {20, 20});
    EXPECT_NE(game::LevelMapText(*a.map), game::LevelMapText(*other.map));
}

// The growth rules, checked on every shipped level over many seeds.
TEST_F(GeneratedLevelsTest, EveryShippedLevelKeepsTheRulesOfGrowth) {
    for (const game::LevelGeneratorParams* params : content.assets().All<game::LevelGeneratorParams>()) {
        // The tutorial's boards are placed by hand in its scene, not grown.
        if (dynamic_cast<const game::ReadFromLevel_LevelGenerator*>(params->LevelGenerator.Get())) continue;
        const std::optional<Vec2Int> size = game::DesignedBoardSize(params->id);
        ASSERT_TRUE(size) << params->id << " has no designed board";
        for (std::uint32_t seed = 0; seed < 40; ++seed) {
            const game::SeededGenerationResult result = generation.Generate(*params, seed, *size);
            ASSERT_NE(result.map, nullptr) << params->id << " seed " << seed;
            const game::LevelMap& map = *result.map;
            const std::string where = params->id + " seed " + std::to_string(seed);
            const int branches = static_cast<int>(map.startRooms.size());
            int weight = 0, starts = 0;
            const game::Room* boss = nullptr;
            std::vector<const game::Room*> deadEnds;  // ordinary and special rooms touching one ordinary room
            for (const auto& room : map.rooms) {
                ASSERT_EQ(map.GetRoom(room->position), room.get()) << where;
                if (room->IsSecret()) continue;
                weight += room->Figure->isLarge ? 2 : 1;
                if (room->type && room->type->typeName == "Start") {
                    ++starts;
                    continue;
                }
                const bool deadEnd =
                    !room->Figure->isLarge && map.GetNeighbourCount_Unsafe_Regular(room->position) == 1;
                if (deadEnd) deadEnds.push_back(room.get());
                if (!room->type) continue;
                // Boss and special rooms stand on one cell, on a dead end when growth ended (a large room
                // grown later may touch them), with a door between them and an ordinary neighbour.
                EXPECT_FALSE(room->Figure->isLarge) << where;
                bool door = false;
                for (const game::Room* n : map.FindAllNeighbour(*room)) {
                    if (n->IsSecret()) continue;
                    door = door || room->Figure->IsExitsContainsPos(n->position - room->position) ||
                           n->Figure->IsExitsContainsPos(room->position - n->position);
                }
                EXPECT_TRUE(door) << where << ": " << room->type->typeName << " has no door to a neighbour";
                if (room->type->typeName == "Boss") boss = room.get();
            }
            EXPECT_EQ(starts, branches) << where;
            // Each branch grows its room count, a large room possibly one over it; a single start room is
            // not counted, each start of several is.
            const int grown = branches > 1 ? weight : weight - 1;
            EXPECT_GE(grown, params->maxRoomsCount * branches) << where;
            EXPECT_LE(grown, (params->maxRoomsCount + 1) * branches) << where;
            // The first boss kind takes the farthest dead end.
            ASSERT_NE(boss, nullptr) << where;
            if (branches == 1) {
                for (const game::Room* d : deadEnds) EXPECT_GE(boss->distance, d->distance) << where;
            }
        }
    }
}

}  // namespace
