// The error room's placement: a set of equally good cells, the room on one of them, and the cycle handed to
// the controller, which is made from its template when the level has none.
#include <gtest/gtest.h>

#include "engine/core/Content.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/board/errorroom/ErrorRoomController.h"
#include "game/generation/rules/ErrorRoom_SpawnRule.h"
#include "game/generation/settings/GenerationContext.h"
#include "game/generation/settings/GenerationLimiter.h"
#include "game/map/LevelMap.h"
#include "tests/game/generation/GenerationTestKit.h"

namespace {

using board_tests::Kit;
using engine::Vec2Int;

class ErrorRoomSpawnRuleTest : public ::testing::Test, public generation_tests::GrowthFixture {
protected:
    engine::Content content{"."};
    // Built on content, which must therefore be declared first.
    engine::World world{content};
    game::RoomType& errorKind = kit.Kind(22, "ErrorRoom", true);
    game::RoomType& shop = kit.Kind(3, "Shop");
    game::ErrorRoom_SpawnRule rule;
    game::GenerationContext context;
    std::unique_ptr<game::GenerationScope> scope;

    void SetUp() override {
        // The rule is set up by hand: the kind it gives the new room, the figure it places, and
        // the template from which the controller can be made.
        rule.SecretRoomType.Set(&errorKind);
        rule.startRoom.Set(&cross);
        rule.prefab =
            content.AddTemplate("board/ErrorRoomController",
                                R"({"name": "ErrorRooms", "components": [{"type": "ErrorRoomController"}]})");
        // Hands the rule the world in which it creates the controller; GenerateRooms itself takes
        // no world.
        scope = std::make_unique<game::GenerationScope>(context, &world);
        // A fixed seed gives the same choice of cell and the same shuffle on every run.
        board_tests::SeedLevelGen(6);
    }
    void TearDown() override {
        // The scope was given a pointer to the world, so it ends before the world shuts down.
        scope.reset();
        world.Shutdown();
    }
    // Shops (a kind that is not secret) with one door each: every door cell scores 10; an ordinary room
    // without a kind makes its door cell score -100.
    std::unique_ptr<game::LevelMap> Shops(const std::vector<std::string>& rows) {
        return kit.Map(rows, {{'n', {&kit.Cell("N"), &shop}},
                              {'e', {&kit.Cell("E"), &shop}},
                              {'s', {&kit.Cell("S"), &shop}},
                              {'o', {&kit.Cell("N")}}});
    }
};

TEST_F(ErrorRoomSpawnRuleTest, PlacesTheRoomAndRegistersItsCycle) {
    // The three shops at x = 0, 2 and 4 open north onto (0,2), (2,2) and (4,2), which score alike.
    // The ordinary room at x = 6 spoils (6,2), so three positions remain.
    auto map = Shops({"........", "n.n.n.o.", "........"});
    game::GenerationLimiter limiter;
    // One recorded cell is where the error room will be placed, the other lies off the 8 by 3 map.
    // Only the first may disappear from the list.
    limiter.limiterOverflowData.positions = {{0, 2}, {7, 7}};
    params.GenerationLimiter.Set(&limiter);
    engine::LogCapture log;
    // Taken just before the call, so the number of draws since then belongs to the rule alone.
    const engine::RandomState before = board_tests::LevelGenState();
    ASSERT_TRUE(rule.GenerateRooms(*map, params, 1, false));
    EXPECT_TRUE(log.Contains("Error room positions count: 3"));
    EXPECT_TRUE(log.Contains("Instatiating ErrorRoomController!!"));
    EXPECT_EQ(map->GetRoom({0, 2})->type, &errorKind);

    game::ErrorRoomController* controller = game::ErrorRoomController::Instance;
    ASSERT_NE(controller, nullptr);
    ASSERT_EQ(controller->errorRoomDatas.size(), 1u);
    EXPECT_EQ(controller->roomType, &errorKind);
    const auto& cycle = controller->errorRoomDatas[0].errorRoomCycle;
    EXPECT_EQ(cycle.Length(), 3);
    EXPECT_EQ(board_tests::DrawsSince(before), 3);  // the cycle shuffle draws once a cell; the rest, nothing
    std::vector<Vec2Int> cells = cycle.cycle;
    // The shuffle decides the order of the cycle; sorting leaves only the question of which cells
    // it holds.
    std::sort(cells.begin(), cells.end());
    EXPECT_EQ(cells, (std::vector<Vec2Int>{{0, 2}, {2, 2}, {4, 2}}));
    EXPECT_EQ(limiter.limiterOverflowData.positions, (std::vector<Vec2Int>{{7, 7}}));

    // The next level's error room goes to the same controller.
    auto next = Shops({"........", "n.n.n.o.", "........"});
    // The world still has the controller of the first call, so it is reused and gets a second
    // entry.
    ASSERT_TRUE(rule.GenerateRooms(*next, params, 1, false));
    EXPECT_EQ(game::ErrorRoomController::Instance, controller);
    EXPECT_EQ(controller->errorRoomDatas.size(), 2u);
}

TEST_F(ErrorRoomSpawnRuleTest, TooFewEqualCellsGiveNoErrorRoom) {
    // Two equal cells are too few even for one error room, while the test above succeeds with
    // three.
    auto two = Shops({"........", "n.n...o.", "........"});
    EXPECT_FALSE(rule.GenerateRooms(*two, params, 1, false));
    auto threeForThree = Shops({"........", "n.n.n.o.", "........"});
    // Three cells that suffice for one room do not for three. With four cells, the next test
    // places two.
    EXPECT_FALSE(rule.GenerateRooms(*threeForThree, params, 3, false));
    // A refused placement also leaves no controller behind.
    EXPECT_EQ(game::ErrorRoomController::Instance, nullptr);
}

TEST_F(ErrorRoomSpawnRuleTest, SeveralErrorRoomsStartOnCellsOfTheirOwn) {
    auto map = Shops({"..........", "n.n.n.n.o.", ".........."});
    ASSERT_TRUE(rule.GenerateRooms(*map, params, 2, false));
    int placed = 0;
    for (const auto& room : map->rooms) {
        if (room->type != &errorKind) continue;
        ++placed;
        // If two error rooms shared a cell, the lookup would return the same room for both and
        // fail for one of them.
        EXPECT_EQ(map->GetRoom(room->position), room.get());
    }
    EXPECT_EQ(placed, 2);
}

TEST(ErrorRoomCycleTest, JumpsThroughEveryCellAndWraps) {
    board_tests::SeedLevelGen(1);
    game::ErrorRoomController::ErrorRoomCycle cycle({{1, 1}, {2, 2}, {3, 3}}, nullptr);
    // Offset 0 is the current cell, and looking does not move the cycle.
    const Vec2Int first = cycle.PeekPosition(0);
    const Vec2Int second = cycle.GetNextPos();
    const Vec2Int third = cycle.GetNextPos();
    // Two jumps have made the third cell the current one, so negative offsets walk back through
    // the cells visited before it.
    EXPECT_EQ(cycle.PeekPosition(-1), second);
    EXPECT_EQ(cycle.PeekPosition(-2), first);
    EXPECT_EQ(cycle.GetNextPos(), first);  // back after three jumps
    EXPECT_NE(second, third);
    EXPECT_NE(first, second);
}

}  // namespace
