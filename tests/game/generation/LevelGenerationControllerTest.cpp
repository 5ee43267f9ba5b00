// The attempt loop: how many attempts run, when limiters are relaxed, what is logged and returned.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/generation/driver/GenerationParamsChanger.h"
#include "game/generation/driver/LevelGenerationController.h"
#include "game/map/LevelMap.h"
#include "tests/game/generation/GenerationTestKit.h"

namespace {

using engine::Vec2Int;

// A strategy that records what each attempt received and succeeds from a given attempt on.
class ScriptedGenerator : public game::LevelGenerator {
public:
    // Compared for equality with the running call number, so exactly one call succeeds and later
    // ones fail again until this is set anew.
    int succeedAt = -1;  // attempt index; -1 never
    std::vector<bool> ignoreLimiters;
    std::vector<Vec2Int> startRoomsSeen;
    std::vector<Vec2Int> sizes;
    // Counts over all Generate runs of a test and is never reset, so it is also the index of the
    // next call.
    int calls = 0;

    bool GenerateLevel(game::LevelMap& map, const game::LevelGeneratorParams*,
                       const game::MinorGenerationParams& params, game::SecretRoomGenerator*) override {
        ignoreLimiters.push_back(params.ignoreLimiters);
        // Must be read before the start cells are overwritten below; None() records that the map
        // arrived without any.
        startRoomsSeen.push_back(map.startRooms.empty() ? Vec2Int::None() : map.startRooms.front());
        sizes.push_back({map.LevelX, map.LevelY});
        // The call number serves as the cell, so a map shows which attempt filled it.
        map.startRooms = {{calls, calls}};
        // Compares the old value and then increments, on failure too, so succeedAt = 2 means the
        // third call.
        return calls++ == succeedAt;
    }
    // The counter has already moved on, so calls - 1 names the cell that the latest attempt put in
    // its map.
    std::vector<Vec2Int> GetStartRooms() const override { return {{calls - 1, calls - 1}}; }
};

class LevelGenerationControllerTest : public ::testing::Test {
protected:
    engine::Content content{"."};
    engine::World world{content};
    game::LevelGenerationController* controller =
        world.CreateObject("Board")->AddComponent<game::LevelGenerationController>();
    ScriptedGenerator generator;
    game::LevelGeneratorParams params;

    void SetUp() override {
        controller->levelGenerator.Set(&generator);
        controller->LevelGeneratorParams.Set(&params);
    }
    // Runs before the fixture's members are destroyed, so the generator and params given to the
    // controller still exist while the world shuts down.
    void TearDown() override { world.Shutdown(); }
};

TEST_F(LevelGenerationControllerTest, AStrategyThatNeverSucceedsRunsEveryAttempt) {
    engine::LogCapture log;
    EXPECT_EQ(controller->Generate(), nullptr);
    EXPECT_EQ(generator.calls, 4999);
    EXPECT_EQ(controller->LastAttemptCount(), 4999);
    ASSERT_EQ(generator.ignoreLimiters.size(), 4999u);
    // Attempt indexes start at 0: the first 3000 attempts (0 to 2999) keep the limiters, and the
    // remaining 1999 (3000 to 4998) ignore them.
    EXPECT_FALSE(generator.ignoreLimiters[2999]);
    EXPECT_TRUE(generator.ignoreLimiters[3000]);
    EXPECT_TRUE(generator.ignoreLimiters[4998]);
    EXPECT_EQ(log.Count("Scary count reached!"), 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Main Loop fail (out of available iterations!)"));
    EXPECT_NE(controller->levelMap, nullptr);  // the latest attempt's map stays
}

TEST_F(LevelGenerationControllerTest, SuccessReturnsTheAttemptsMapWithItsOwnStartCells) {
    generator.succeedAt = 2;
    controller->LargeMapSize = {20, 20};
    controller->LargeMapStart = {10, 10};
    engine::LogCapture log;
    auto map = controller->Generate();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map, controller->levelMap);
    EXPECT_TRUE(log.Contains("Generation try count:3/4999"));
    EXPECT_EQ(map->LevelX, 20);
    EXPECT_EQ(map->StartRoomX, 10);
    EXPECT_EQ(map->level.width(), 20);
    // Every attempt starts without start cells; the result holds those of its own attempt.
    EXPECT_EQ(generator.startRoomsSeen,
              (std::vector<Vec2Int>{Vec2Int::None(), Vec2Int::None(), Vec2Int::None()}));
    // Index 2 is the third attempt, matching the 3/4999 in the log.
    EXPECT_EQ(map->startRooms, (std::vector<Vec2Int>{{2, 2}}));

    // Three calls have been made, so the next has index 3. Left at 2, succeedAt could not match
    // again and the run would use up all its attempts. The logged count starts over with each
    // Generate.
    generator.succeedAt = generator.calls;  // the next call succeeds at once
    controller->Generate();
    EXPECT_TRUE(log.Contains("Generation try count:1/4999"));
}

TEST_F(LevelGenerationControllerTest, ChangersDecideTheLimitersOfEveryAttempt) {
    game::UseBestOverflow_GenerationChanger keepLimiters;
    controller->GenerationParamsChanger.Set(&keepLimiters);
    // succeedAt is still -1, so this run goes through all its attempts and back() is the last one,
    // well past the index where limiters are otherwise dropped.
    controller->Generate();
    EXPECT_FALSE(generator.ignoreLimiters.back());  // late attempts keep them too

    game::DisableLimiters_GenerationChanger noLimiters;
    controller->GenerationParamsChanger.Set(&noLimiters);
    // Success on the first attempt of the second run makes back() that attempt, so the limiters
    // are shown to be off from the start.
    generator.succeedAt = generator.calls;
    controller->Generate();
    EXPECT_TRUE(generator.ignoreLimiters.back());
}

TEST_F(LevelGenerationControllerTest, WithoutAStrategyNothingIsGenerated) {
    // SetUp gave the strategy to the controller only, so clearing it here leaves the parameters
    // without one as well.
    controller->levelGenerator.Set(nullptr);
    engine::LogCapture log;
    EXPECT_EQ(controller->Generate(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Level generation has no level generator"));
    params.LevelGenerator.Set(&generator);  // the parameters' own strategy serves when none is set
    // Index 0 is still ahead, because the failed run above never reached the generator.
    generator.succeedAt = 0;
    EXPECT_NE(controller->Generate(), nullptr);
}

}  // namespace
