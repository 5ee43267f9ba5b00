// Choosing the secret kinds: by chance up to the count, drawn at random for the confusion challenge, or
// from fixed bundles for the puzzle mode; and how each kind's rule is asked.
#include <gtest/gtest.h>

#include "engine/core/Content.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/board/errorroom/ErrorRoomController.h"
#include "game/generation/generators/ConfusionChallenge_Generator.h"
#include "game/generation/generators/MultipleStarts_RoomGenerator.h"
#include "game/generation/generators/PuzzleMode_Generator.h"
#include "game/generation/settings/GenerationContext.h"
#include "game/generation/settings/GenerationLimiter.h"
#include "game/generation/settings/SecretRoomGenerationRule.h"
#include "game/map/LevelMap.h"
#include "tests/game/generation/GenerationTestKit.h"

namespace {

using generation_tests::GrowthFixture;

// A rule that records how it is asked and answers as told, placing nothing and drawing nothing.
class RecordingRule : public game::SecretRoomGenerationRule {
public:
    std::vector<bool> limiterFlags;
    bool applies = true;
    bool succeeds = true;
    std::vector<std::string>* order = nullptr;
    std::string name;
    game::GenerationLimiter* countsInto = nullptr;  // asked with the limiter, adds `ambiguous` to its count
    int ambiguous = 0;

    bool CanTryGenerate(game::LevelMap&, const game::LevelGeneratorParams&, int) override { return applies; }
    bool PlaceRooms(game::LevelMap&, const game::DoorCells&, const game::LevelGeneratorParams&, int,
                    bool useLimiter) override {
        limiterFlags.push_back(useLimiter);
        if (useLimiter && countsInto) countsInto->AddCount(ambiguous);
        if (order) order->push_back(name);
        return succeeds;
    }
};

class SecretRoomGeneratorsTest : public ::testing::Test, public GrowthFixture {
protected:
    game::RoomType& kindA = kit.Kind(12, "Secret", true);
    game::RoomType& kindB = kit.Kind(10, "SuperSecret", true);
    RecordingRule ruleA, ruleB;
    std::vector<std::string> order;
    game::LevelMap map;

    void SetUp() override {
        ruleA.name = "A";
        ruleB.name = "B";
        ruleA.order = ruleB.order = &order;
        kindA.rule.Set(&ruleA);
        kindB.rule.Set(&ruleB);
        board_tests::SeedLevelGen(21);
    }
    game::MinorGenerationParams Minor(int secretRooms, bool ignoreLimiters = false) {
        game::MinorGenerationParams minor(&params, ignoreLimiters);
        minor.secretRoomsCount = secretRooms;
        return minor;
    }
};

TEST_F(SecretRoomGeneratorsTest, KindsAreChosenUpToTheCountAndPlacedInKindOrder) {
    params.secretRooms = {Container(kindA, 2), Container(kindB, 2)};
    const engine::RandomState before = board_tests::LevelGenState();
    ASSERT_TRUE(secretGenerator.AddSecretRooms(map, params, Minor(3)));
    EXPECT_EQ(board_tests::DrawsSince(before), 2);  // one chance draw per container tested
    // Both chosen (2 + 2 >= 3): four rooms, B (id 10) before A (id 12), the limiter on each kind's last one.
    EXPECT_EQ(order, (std::vector<std::string>{"B", "B", "A", "A"}));
    EXPECT_EQ(ruleA.limiterFlags, (std::vector<bool>{false, true}));

    // A reaches the count on its own: the pass stops there, B is neither tested nor placed.
    order.clear();
    const engine::RandomState second = board_tests::LevelGenState();
    ASSERT_TRUE(secretGenerator.AddSecretRooms(map, params, Minor(2)));
    EXPECT_EQ(board_tests::DrawsSince(second), 1);
    EXPECT_EQ(order, (std::vector<std::string>{"A", "A"}));

    ruleA.limiterFlags.clear();
    params.secretRooms = {Container(kindA, 3)};
    ASSERT_TRUE(secretGenerator.AddSecretRooms(map, params, Minor(3, true)));
    EXPECT_EQ(ruleA.limiterFlags, (std::vector<bool>{false, false, false}));
}

TEST_F(SecretRoomGeneratorsTest, ContainersCanBeChosenAgainInLaterPasses) {
    params.secretRooms = {Container(kindA, 1, 0.5f)};
    ASSERT_TRUE(secretGenerator.AddSecretRooms(map, params, Minor(1)));
    order.clear();
    // Three rooms of the one kind, over as many passes as its chance needs.
    ASSERT_TRUE(secretGenerator.AddSecretRooms(map, params, Minor(3)));
    EXPECT_EQ(order.size(), 3u);
}

TEST_F(SecretRoomGeneratorsTest, ChoosingEndsWhenNothingCanBeChosen) {
    for (auto containers : {std::vector{Container(kindA, 1, 0.0f)}, std::vector{Container(kindA, 0)},
                            std::vector<game::LevelGeneratorParams::RoomTypeContainer>{}}) {
        params.secretRooms = containers;
        const engine::RandomState before = board_tests::LevelGenState();
        EXPECT_FALSE(secretGenerator.AddSecretRooms(map, params, Minor(2)));
        EXPECT_EQ(board_tests::DrawsSince(before), 0);
    }
    // A chance that almost never comes up ends after a bound of passes.
    params.secretRooms = {Container(kindA, 1, 1e-9f)};
    const engine::RandomState before = board_tests::LevelGenState();
    EXPECT_FALSE(secretGenerator.AddSecretRooms(map, params, Minor(2)));
    EXPECT_EQ(board_tests::DrawsSince(before, 2000),
              game::QueueGrowth_SecretRoomGenerator::kMaxChoosingPasses);
    EXPECT_TRUE(order.empty());
    params.secretRooms = {};
    EXPECT_TRUE(secretGenerator.AddSecretRooms(map, params, Minor(0)));  // nothing wanted, nothing chosen
}

TEST_F(SecretRoomGeneratorsTest, TheCancelFlagDecidesWhetherAFailedKindFailsTheAttempt) {
    ruleA.succeeds = false;
    params.secretRooms = {Container(kindA, 2)};
    EXPECT_TRUE(secretGenerator.AddSecretRooms(map, params, Minor(2)));
    params.secretRooms = {Container(kindA, 2, 1, true)};
    EXPECT_FALSE(secretGenerator.AddSecretRooms(map, params, Minor(2)));
    EXPECT_EQ(order, (std::vector<std::string>{"A", "A", "A"}));

    ruleA.applies = false;  // a rule that does not apply skips its kind without failing
    order.clear();
    EXPECT_TRUE(secretGenerator.AddSecretRooms(map, params, Minor(2)));
    EXPECT_TRUE(order.empty());
}

TEST_F(SecretRoomGeneratorsTest, AnAttemptPastTheOverallLimitStopsAtOnceWhereTheGrowthRefusesIt) {
    game::GenerationLimiter limiter;
    limiter.maxOverallCount = 1;
    params.GenerationLimiter.Set(&limiter);
    ruleB.countsInto = &limiter;
    ruleB.ambiguous = 2;  // B, placed first, leaves more ambiguous cells than the attempt allows
    params.secretRooms = {Container(kindA, 1), Container(kindB, 1)};
    const struct {
        const char* what;
        bool stopPastOverallLimit, ignoreLimiters, placed;
        std::vector<std::string> asked;
    } cases[] = {
        {"a growth that refuses the attempt", true, false, false, {"B"}},
        {"a growth that keeps it", false, false, true, {"B", "A"}},
        {"limiters ignored", true, true, true, {"B", "A"}},
    };
    for (const auto& c : cases) {
        limiter.ResetCounter();
        order.clear();
        game::MinorGenerationParams minor = Minor(2, c.ignoreLimiters);
        minor.stopPastOverallLimit = c.stopPastOverallLimit;
        EXPECT_EQ(secretGenerator.AddSecretRooms(map, params, minor), c.placed) << c.what;
        EXPECT_EQ(order, c.asked) << c.what;
    }
}

TEST_F(SecretRoomGeneratorsTest, EveryAttemptForgetsTheErrorRoomsOfEarlierOnes) {
    engine::Content content(".");
    engine::World world(content);
    auto* controller = world.CreateObject("ErrorRooms")->AddComponent<game::ErrorRoomController>();
    controller->AddErrorRoom(std::make_shared<game::Room>(), {{1, 1}, {2, 2}});
    params.secretRooms = {Container(kindA)};
    secretGenerator.AddSecretRooms(map, params, Minor(1));
    EXPECT_TRUE(controller->errorRoomDatas.empty());
    world.Shutdown();
}

// The confusion challenge draws kinds with the engine's global generator.
TEST_F(SecretRoomGeneratorsTest, ConfusionDrawsAmongTheKindsThatApply) {
    game::ConfusionChallenge_Generator confusion;
    confusion.rooms = {Container(kindA, 2, 1, true), Container(kindB, 1)};
    ruleB.applies = false;
    engine::Random::Global().SetState(engine::Random(3).GetState());
    const engine::RandomState before = board_tests::LevelGenState();
    ASSERT_TRUE(confusion.AddSecretRooms(map, params, Minor(3)));
    EXPECT_EQ(board_tests::DrawsSince(before), 0);
    // A's two rooms are drawn twice and merge into one kind of count 2; B never applies; the third draw
    // finds no candidate left.
    EXPECT_EQ(order, (std::vector<std::string>{"A", "A"}));
    EXPECT_EQ(ruleA.limiterFlags, (std::vector<bool>{false, true}));

    // On the boss-rush level the last kind is not used; on two-start boards the portal kind is left out.
    struct Context : game::GenerationContext {
        std::string GetCurentLevelId() const override { return "levels/BossRush"; }
    } context;
    game::LevelGeneratorParams bossRushLevel;
    bossRushLevel.id = "levels/BossRush";
    confusion.bossRush_level.Set(&bossRushLevel);
    ruleB.applies = true;
    order.clear();
    {
        game::GenerationScope scope(context, nullptr);
        ASSERT_TRUE(confusion.AddSecretRooms(map, params, Minor(3)));
    }
    EXPECT_EQ(order, (std::vector<std::string>{"A", "A"}));

    game::MultipleStarts_RoomGenerator twoStarts;
    params.LevelGenerator.Set(&twoStarts);
    confusion.portalRoom.Set(&kindA);
    confusion.bossRush_level.Set(nullptr);
    order.clear();
    ASSERT_TRUE(confusion.AddSecretRooms(map, params, Minor(3)));
    EXPECT_EQ(order, (std::vector<std::string>{"B"}));
}

TEST_F(SecretRoomGeneratorsTest, PuzzleLevelsKeepTheirBundleUntilTheySucceed) {
    game::PuzzleMode_Generator puzzle;
    game::LevelGeneratorParams smallStep, otherStep;  // stand-ins for the level-loading steps
    puzzle.small.Set(&smallStep);
    game::PuzzleMode_Generator::RoomGenerationBundle onlyA, onlyB;
    onlyA.rooms = {Container(kindA)};
    onlyB.rooms = {Container(kindB)};
    puzzle.bundles_easy = {onlyA, onlyB};

    struct Context : game::GenerationContext {
        const engine::DataAsset* step = nullptr;
        const engine::DataAsset* GetPreviousAction() const override { return step; }
    } context;
    game::GenerationScope scope(context, nullptr);
    engine::LogCapture log;
    EXPECT_FALSE(puzzle.AddSecretRooms(map, params, Minor(1)));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Cant find puzzle bundle for curent level"));
    context.step = &otherStep;
    EXPECT_FALSE(puzzle.AddSecretRooms(map, params, Minor(1)));

    context.step = &smallStep;
    ruleA.succeeds = ruleB.succeeds = false;
    EXPECT_FALSE(puzzle.AddSecretRooms(map, params, Minor(1)));  // every kind must be placed
    const std::string first = order.back();
    const engine::RandomState before = board_tests::LevelGenState();
    ruleA.succeeds = ruleB.succeeds = true;
    EXPECT_TRUE(puzzle.AddSecretRooms(map, params, Minor(1)));
    EXPECT_EQ(board_tests::DrawsSince(before), 0);  // the failed level's bundle again, without a draw
    EXPECT_EQ(order.back(), first);
    EXPECT_TRUE(puzzle.savedBundle.rooms.empty());
    EXPECT_EQ(puzzle.curentBundle_easy.size(), 1u);

    EXPECT_TRUE(puzzle.AddSecretRooms(map, params, Minor(1)));  // the other bundle
    EXPECT_NE(order.back(), first);
    EXPECT_TRUE(puzzle.AddSecretRooms(map, params, Minor(1)));  // the pool starts over
    EXPECT_EQ(puzzle.curentBundle_easy.size(), 1u);

    kindA.rule.Set(nullptr);
    puzzle.savedBundle = onlyA;
    EXPECT_TRUE(puzzle.AddSecretRooms(map, params, Minor(1)));
    EXPECT_TRUE(log.Contains("Container i:0 Secret RULE = NULL"));
}

}  // namespace
