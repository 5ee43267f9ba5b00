// The level grid: range tests, neighbour lookups, fitting, placing and moving rooms, large rooms included.
#include <gtest/gtest.h>

#include "game/map/LevelMap.h"
#include "tests/game/board/BoardTestKit.h"

namespace {

using board_tests::Kit;
using engine::Vec2Int;

TEST(LevelMapTest, RangeFollowsTheMapSizeAndNeverLeavesTheGrid) {
    Kit kit;
    game::LevelMap large(20, 20);  // not yet given its size: 13 x 13 still bounds every lookup
    EXPECT_EQ(large.LevelX, 13);
    EXPECT_EQ(large.StartRoomX, 7);
    auto room = std::make_shared<game::Room>(&kit.Cell("N"), 0);
    EXPECT_FALSE(large.PlaceRoom(room, {15, 3}, {15, 3}));
    EXPECT_TRUE(large.rooms.empty());
    large.LevelX = 20;
    ASSERT_TRUE(large.PlaceRoom(room, {15, 3}, {14, 3}));
    EXPECT_EQ(large.GetRoom({15, 3}), room.get());
    EXPECT_EQ(room->parent, (Vec2Int{14, 3}));

    // A grid smaller than its size: cells beyond the grid are off the board, never read or written.
    game::LevelMap small(5, 5);
    EXPECT_FALSE(small.IsInRange({7, 7}));
    EXPECT_EQ(small.GetRoom({12, 12}), nullptr);
    EXPECT_FALSE(small.PlaceRoom(std::make_shared<game::Room>(&kit.Cell("N"), 0), {9, 2}, {9, 2}));
    // A large room whose far cell leaves the grid writes only the cells that lie on it: its cell (5,0), one
    // past the grid's 5 columns, would land on the slot of cell (0,1).
    auto hall = std::make_shared<game::Room>(&kit.Shape({{0, 0}, {1, 0}}, {{-1, 0}}), 0);
    EXPECT_TRUE(small.PlaceRoom(hall, {4, 0}, {3, 0}));
    EXPECT_EQ(small.GetRoom({4, 0}), hall.get());
    EXPECT_EQ(small.GetRoom({0, 1}), nullptr);
}

TEST(LevelMapTest, NeighbourLookups) {
    Kit kit;
    game::RoomType& secret = kit.Kind(12, "Secret", true);
    game::RoomType& boss = kit.Kind(0, "Boss");
    game::Room_Figure& hall = kit.Shape({{0, 0}, {0, 1}}, {{0, -1}});  // two cells, upwards
    auto map = kit.Map(
        {
            // y = 3 .. 0
            ".+..",
            ".HB.",
            "s.o.",
            "....",
        },
        {{'H', {&hall}},
         {'B', {&kit.Cell("W"), &boss}},
         {'s', {&kit.Cell(""), &secret}},
         {'o', {&kit.Cell("")}}});
    const game::Room* H = map->GetRoom({1, 2});
    const game::Room* B = map->GetRoom({2, 2});
    const game::Room* o = map->GetRoom({2, 1});
    ASSERT_EQ(map->GetRoom({1, 3}), H);

    // (1,1): +x o, -x s, +y H, in that order.
    EXPECT_EQ(map->FindAllNeighbour(Vec2Int{1, 1}),
              (std::vector<game::Room*>{map->GetRoom({2, 1}), map->GetRoom({0, 1}), map->GetRoom({1, 2})}));
    EXPECT_EQ(map->FindFirstNeighbour(Vec2Int{1, 1}), o);
    EXPECT_EQ(map->GetNeighbourCount(nullptr, {1, 1}), 3);
    EXPECT_EQ(map->GetNeighbourCount_Unsafe_Regular({1, 1}), 2);  // the secret room does not count
    // A cell whose +x and +y neighbours are two cells of one large room: counted twice, listed once.
    auto lShape = kit.Map({"...", "++.", ".L."}, {{'L', {&kit.Shape({{0, 0}, {0, 1}, {-1, 1}}, {})}}});
    EXPECT_EQ(lShape->GetNeighbourCount(nullptr, {0, 0}), 2);
    EXPECT_EQ(lShape->FindAllNeighbour(Vec2Int{0, 0}).size(), 1u);
    // Around a room: itself is left out; off the board nothing is found.
    EXPECT_EQ(map->FindFirstNeighbour(*H), B);
    EXPECT_EQ(map->FindAllNeighbour(*B),
              (std::vector<game::Room*>{map->GetRoom({1, 2}), map->GetRoom({2, 1})}));
    EXPECT_EQ(map->GetNeighbourCount(H, {1, 2}), 1);
    EXPECT_EQ(map->GetNeighbour(H, {1, 3}), nullptr);
    EXPECT_EQ(map->GetNeighbour(H, {2, 2}), B);
    EXPECT_TRUE(map->FindAllNeighbour(Vec2Int{-1, 0}).empty());
    EXPECT_EQ(map->GetNeighbourCount(nullptr, {4, 0}), 0);
    // Regular rooms: no kind or a kind that is not secret.
    EXPECT_TRUE(map->HasRoom_Regular({2, 1}));
    EXPECT_TRUE(map->HasRoom_Regular({2, 2}));
    EXPECT_FALSE(map->HasRoom_Regular({0, 1}));
    EXPECT_TRUE(map->HasRoom({0, 1}));
    EXPECT_FALSE(map->HasRoom_Regular({9, 9}));
}

TEST(LevelMapTest, FittingALargeRoom) {
    Kit kit;
    // A wall on the east side of W's cell: nothing may be built on (2,1).
    game::Room_Figure& walled = kit.Cell("", "E");
    game::Room_Figure& hallEast = kit.Shape({{0, 0}, {1, 0}}, {{-1, 0}, {2, 0}});
    game::Room_Figure& hallWithWall = kit.Shape({{0, 0}, {1, 0}}, {{2, 0}}, {{-1, 0}});
    struct Case {
        const char* what;
        std::vector<std::string> rows;
        const game::Room_Figure* figure;
        Vec2Int at;
        bool fits;
    } cases[] = {
        {"free cells", {"....", "....", "...."}, &hallEast, {1, 1}, true},
        {"off the board", {"....", "....", "...."}, &hallEast, {3, 1}, false},
        {"a cell is taken", {"....", "..o.", "...."}, &hallEast, {1, 1}, false},
        {"a neighbour's wall points at a cell, seen from an exit",
         {"....", "w...", "...."},
         &hallEast,
         {1, 1},
         false},
        {"the wall points elsewhere", {"w...", "....", "...."}, &hallEast, {1, 1}, true},
        {"a neighbour's wall, seen from a blocked exit",
         {"....", "w...", "...."},
         &hallWithWall,
         {1, 1},
         false},
        {"small rooms skip the wall tests", {"....", "w...", "...."}, &kit.Cell("W"), {1, 1}, true},
    };
    for (const Case& c : cases) {
        auto map = kit.Map(c.rows, {{'o', {&kit.Cell("")}}, {'w', {&walled}}});
        game::Room room(c.figure, 1);
        EXPECT_EQ(map->CanFitRoom(&room, c.at), c.fits) << c.what;
    }
    game::LevelMap empty;
    EXPECT_FALSE(empty.CanFitRoom(nullptr, {1, 1}));
    game::Room shapeless;
    EXPECT_FALSE(empty.CanFitRoom(&shapeless, {1, 1}));
}

TEST(LevelMapTest, MovingRooms) {
    Kit kit;
    auto map = kit.Map({"....", "a.H+", "...."},
                       {{'a', {&kit.Cell("E")}}, {'H', {&kit.Shape({{0, 0}, {1, 0}}, {})}}});
    game::Room* a = map->GetRoom({0, 1});
    game::Room* hall = map->GetRoom({2, 1});
    ASSERT_TRUE(map->TryMoveRoom(a, {0, 2}));
    EXPECT_EQ(map->GetRoom({0, 2}), a);
    EXPECT_EQ(map->GetRoom({0, 1}), nullptr);
    EXPECT_EQ(a->position, (Vec2Int{0, 2}));
    EXPECT_EQ(a->parent, (Vec2Int{0, 1}));  // parent and list places stay
    EXPECT_EQ(map->rooms.front().get(), a);

    EXPECT_FALSE(map->TryMoveRoom(hall, {1, 1}));  // along its length it would overlap itself
    EXPECT_FALSE(map->TryMoveRoom(a, {2, 1}));     // taken
    EXPECT_FALSE(map->TryMoveRoom(a, {5, 1}));     // off the board
    EXPECT_FALSE(map->TryMoveRoom(nullptr, {1, 1}));
    ASSERT_TRUE(map->TryMoveRoom(hall, {1, 0}));
    EXPECT_EQ(map->GetRoom({3, 1}), nullptr);
    EXPECT_EQ(map->GetRoom({2, 0}), hall);
}

}  // namespace
