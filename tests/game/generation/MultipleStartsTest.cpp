// Boards grown from several start rooms near the corners, one branch each.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/generation/generators/MultipleStarts_RoomGenerator.h"
#include "game/map/LevelMap.h"
#include "tests/game/generation/GenerationTestKit.h"

namespace {

using engine::Vec2Int;

// Grows boards with the several-start generator and checks where the start rooms land and what
// each branch holds. SetUp hands the generator its start shape and start kind, puts it into params
// and seeds the level stream, so a test sets only its own counts before growing. The corners come
// in a fixed order and CountOfStarts takes them from the front: two starts use (2,2) and (11,11).
class MultipleStartsTest : public ::testing::Test, public generation_tests::GrowthFixture {
protected:
    game::MultipleStarts_RoomGenerator starts;
    game::RoomType& boss = kit.Kind(0, "Boss");
    game::RoomType& shop = kit.Kind(3, "Shop");

    void SetUp() override {
        starts.starRoom.Set(&cross);
        starts.Entrance.Set(&start);
        params.LevelGenerator.Set(&starts);
        board_tests::SeedLevelGen(4);
    }
    // A mismatch with expected is recorded without ending the test, so the map is returned either
    // way. A 13 x 13 board gets its middle start cell at (6,6).
    std::unique_ptr<game::LevelMap> Grow(bool expected, Vec2Int size = {13, 13}) {
        auto map = std::make_unique<game::LevelMap>(size.x, size.y);
        map->LevelX = size.x;
        map->LevelY = size.y;
        map->StartRoomX = size.x / 2;
        map->StartRoomY = size.y / 2;
        EXPECT_EQ(starts.GenerateLevel(*map, &params, game::MinorGenerationParams(&params, false), nullptr),
                  expected);
        return map;
    }
    int CountOf(const game::LevelMap& map, const game::RoomType& kind) {
        int n = 0;
        for (const auto& room : map.rooms) n += room->type == &kind;
        return n;
    }
};

TEST_F(MultipleStartsTest, StartCellsLieNearTheCorners) {
    starts.CountOfStarts = 4;
    starts.multDistnceFromBorder = 3;
    // The count includes the start room, so each branch is complete with that room alone.
    params.maxRoomsCount = 1;
    params.minDeadEndsCount = 0;
    auto map = Grow(true);
    const std::vector<Vec2Int> corners{{2, 2}, {11, 11}, {2, 11}, {11, 2}};
    EXPECT_EQ(starts.GetStartRooms(), corners);
    EXPECT_EQ(map->startRooms, corners);
    for (Vec2Int c : corners) EXPECT_EQ(map->GetRoom(c)->type, &start);
}

TEST_F(MultipleStartsTest, CornersOffTheBoardAreSkippedForThisAttemptOnly) {
    starts.CountOfStarts = 2;
    starts.multDistnceFromBorder = 0;  // corners (0,0), (13,13), (0,13), (13,0): only the first on the board
    params.maxRoomsCount = 2;
    params.minDeadEndsCount = 0;
    auto map = Grow(true);
    EXPECT_EQ(starts.GetStartRooms(), (std::vector<Vec2Int>{{0, 0}, {13, 13}, {0, 13}, {13, 0}}));
    // Cells run from 0 to 12, so (13,13) drops out and one of the two starts remains.
    EXPECT_EQ(CountOf(*map, start), 1);
    EXPECT_EQ(starts.CountOfStarts, 2);  // the asset asks for as many starts on the next level
}

TEST_F(MultipleStartsTest, EachBranchGrowsItsOwnRoomsAndSpecialRooms) {
    starts.CountOfStarts = 2;
    starts.multDistnceFromBorder = 3;
    params.maxRoomsCount = 6;
    params.giveUpRandomlyChance = 0.3f;
    params.bossRooms = {Container(boss)};
    params.specailRoomTypes = {Container(shop)};
    for (std::uint32_t seed = 0; seed < 20; ++seed) {
        board_tests::SeedLevelGen(seed);
        // Grow is not used here: its expectation would fail the test on the first seed that cannot
        // grow, while this loop moves on to the next one.
        auto map = std::make_unique<game::LevelMap>(13, 13);
        map->StartRoomX = map->StartRoomY = 6;
        if (!starts.GenerateLevel(*map, &params, game::MinorGenerationParams(&params, false), nullptr))
            continue;
        // Both branches place their own boss and shop, and these four rooms are part of the twelve
        // counted below.
        EXPECT_EQ(CountOf(*map, boss), 2);
        EXPECT_EQ(CountOf(*map, shop), 2);
        EXPECT_EQ(map->rooms.size(), 12u);  // 6 a branch, its start room included
        EXPECT_EQ(map->GetRoom({2, 2})->type, &start);
        EXPECT_EQ(map->GetRoom({11, 11})->type, &start);
        return;
    }
    FAIL() << "no seed grew both branches";
}

TEST_F(MultipleStartsTest, ABranchThatCannotGrowFails) {
    starts.CountOfStarts = 1;
    params.maxRoomsCount = 4;
    // A chance of 1 gives up every exit, so the branch stays at its start room, short of four.
    params.giveUpRandomlyChance = 1.0f;
    engine::LogCapture log;
    Grow(false);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "main generation loop stuck"));
}

}  // namespace
