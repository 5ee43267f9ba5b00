// Queue growth: room counts, give-ups, distances through large rooms, dead ends and the rooms put on them.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/map/LevelMap.h"
#include "tests/game/generation/GenerationTestKit.h"

namespace {

using engine::Vec2Int;
using generation_tests::GrowthFixture;

// Growth along one row: start and catalogue are corridors open east and west, and no exit is given up,
// so the board is the same whatever the stream holds.
class CorridorGrowthTest : public ::testing::Test, public GrowthFixture {
protected:
    game::Room_Figure& corridor = kit.Cell("EW");
    game::Room_Figure& hall = kit.Shape({{0, 0}, {1, 0}}, {{-1, 0}, {2, 0}});
    game::RoomType& boss = kit.Kind(0, "Boss");
    game::RoomType& guardian = kit.Kind(4, "Guardian");
    game::RoomType& shop = kit.Kind(3, "Shop");

    void SetUp() override {
        hall.exitDistances = {{{-1, 0}, {2, 0}, 2}};
        picker.LayoutHolders.clear();
        picker.LayoutHolders.push_back({});
        picker.LayoutHolders.back().Room_Figure.Set(&corridor);
        picker.emptyLayout.Room_Figure.Set(&corridor);
        generator.starRoom.Set(&corridor);
        params.giveUpRandomlyChance = 0;
        board_tests::SeedLevelGen(5);
    }
    std::unique_ptr<game::LevelMap> Grow(bool expected = true) {
        auto map = std::make_unique<game::LevelMap>();
        map->StartRoomX = 6;
        map->StartRoomY = 6;
        const game::MinorGenerationParams minor(&params, false);
        EXPECT_EQ(generator.GenerateLevel(*map, &params, minor, nullptr), expected);
        return map;
    }
    const game::Room* At(const game::LevelMap& map, int x) { return map.GetRoom({x, 6}); }
};

TEST_F(CorridorGrowthTest, BossKindsTakeTheFarthestDeadEndsAndLeftoverKindsAreDropped) {
    params.maxRoomsCount = 5;
    params.bossRooms = {Container(boss), Container(guardian), Container(boss)};
    auto map = Grow();
    ASSERT_EQ(map->rooms.size(), 6u);  // the start and five rooms, in one row
    // The dead ends are the two ends of the row; the first boss kind takes the farther one.
    const game::Room* west = At(*map, 3);
    const game::Room* east = At(*map, 8);
    ASSERT_TRUE(west && east);
    EXPECT_EQ(west->distance, 3);
    EXPECT_EQ(east->distance, 2);
    const game::Room* farther = west->distance > east->distance ? west : east;
    const game::Room* nearer = farther == west ? east : west;
    EXPECT_EQ(farther->type, &boss);
    EXPECT_EQ(nearer->type, &guardian);
    EXPECT_EQ(At(*map, 6)->type, &start);  // the start room is never a dead end

    generator.CancelGenerationIfNotEnoughSpecialRoomSpace = true;
    engine::LogCapture log;
    Grow(false);
    EXPECT_TRUE(log.Contains("DeadEnd count less than needed"));
}

TEST_F(CorridorGrowthTest, SpecialKindsTakeRandomDeadEndsAndTheEmptyLayout) {
    params.maxRoomsCount = 4;
    params.specailRoomTypes = {Container(shop)};
    auto map = Grow();
    int shops = 0;
    for (const auto& room : map->rooms) {
        if (room->type != &shop) continue;
        ++shops;
        EXPECT_EQ(map->GetNeighbourCount(room.get(), room->position), 1);
        EXPECT_EQ(room->Figure, &corridor);
    }
    EXPECT_EQ(shops, 1);
}

TEST_F(CorridorGrowthTest, ALargeRoomCountsTwiceAndItsLengthAddsToTheDistance) {
    // Growing east from an ordinary room gives halls, anything else the empty layout; the start room's kind
    // has no shapes of its own, so its neighbours take the empty layout too.
    picker.LayoutHolders.back().Room_Figure.Set(&hall);
    params.maxRoomsCount = 4;
    auto map = Grow();
    // Corridors at 5 and 7 (the start room's), at 4 (the third room), then a hall from 7: one over the count.
    ASSERT_EQ(map->rooms.size(), 5u);
    EXPECT_EQ(At(*map, 8)->Figure, &hall);
    EXPECT_EQ(At(*map, 9), At(*map, 8));
    EXPECT_EQ(At(*map, 10), nullptr);

    params.maxRoomsCount = 7;
    map = Grow();
    ASSERT_NE(At(*map, 10), nullptr);
    EXPECT_EQ(At(*map, 10)->Figure, &hall);
    EXPECT_EQ(At(*map, 10)->distance, 4);  // the first hall stands at 2, and its length adds 2
    EXPECT_EQ(At(*map, 10)->parent, (Vec2Int{8, 6}));
}

TEST_F(CorridorGrowthTest, InconsistentShapesFailTheAttemptWithAnError) {
    game::Room_Figure& doorless = kit.Shape({{0, 0}, {1, 0}}, {{2, 0}});  // no exit next to its anchor
    generator.starRoom.Set(&doorless);
    picker.LayoutHolders.back().Room_Figure.Set(&corridor);
    params.maxRoomsCount = 3;
    engine::LogCapture log;
    Grow(false);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "cant find rooms connected to origin point"));
}

TEST(QueueGrowthTest, GivingUpEveryExitFailsAfterTheLastStep) {
    GrowthFixture f;
    f.params.giveUpRandomlyChance = 1.0f;
    board_tests::SeedLevelGen(9);
    const engine::RandomState before = board_tests::LevelGenState();
    game::LevelMap map;
    EXPECT_FALSE(
        f.generator.GenerateLevel(map, &f.params, game::MinorGenerationParams(&f.params, false), nullptr));
    // 3 x 8 + 1 steps, each shuffling the start room's four exits (3 draws) and giving each up (4 draws).
    EXPECT_EQ(board_tests::DrawsSince(before), 25 * 7);
    EXPECT_EQ(map.rooms.size(), 1u);
}

TEST(QueueGrowthTest, WithoutParametersTheBoardIsEmptyAndDone) {
    GrowthFixture f;
    game::LevelMap map;
    EXPECT_TRUE(f.generator.GenerateLevel(map, nullptr, game::MinorGenerationParams(), nullptr));
    EXPECT_TRUE(map.rooms.empty());
}

}  // namespace
