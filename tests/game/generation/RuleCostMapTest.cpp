// Cost maps: highest first, ties broken as the rules expect, and the limiter's view of ambiguous cells.
#include <gtest/gtest.h>

#include <climits>
#include <set>

#include "game/generation/settings/RuleCostMap.h"
#include "tests/game/board/BoardTestKit.h"

namespace {

using engine::Vec2Int;
using game::RuleCostMap;

RuleCostMap Scored(std::initializer_list<float> scores, float minimum = 0) {
    RuleCostMap map(minimum);
    int x = 0;
    for (float s : scores) map.SetValue({x++, 0}, s);
    map.ReSort();
    return map;
}

TEST(RuleCostMapTest, ScoresSortHighestFirstKeepingInsertionOrderAmongTies) {
    RuleCostMap map;
    EXPECT_FALSE(map.HasList());
    map.AddValue({2, 2}, 1);
    map.AddValue({0, 0}, 3);
    map.AddValue({2, 2}, 2);  // adds to the cell
    map.SetValue({1, 1}, 3);
    map.AddValue({5, 5}, -1);
    EXPECT_EQ(map.GetValue({2, 2}), 3);
    EXPECT_EQ(map.GetValue({9, 9}), 0);
    EXPECT_FALSE(map.HasKey({9, 9}));
    map.ReSort();
    EXPECT_EQ(map.GetAllValues(), (std::vector<float>{3, 3, 3, -1}));
    EXPECT_EQ(map.PeekMaxKey(), (Vec2Int{2, 2}));
    EXPECT_EQ(map.PeekAllMax(), (std::vector<Vec2Int>{{2, 2}, {0, 0}, {1, 1}}));
    EXPECT_EQ(map.GetMaxKey(), (Vec2Int{2, 2}));
    EXPECT_EQ(map.GetAllMax(), (std::vector<Vec2Int>{{0, 0}, {1, 1}}));
    EXPECT_EQ(map.ListCount(), 1);
    EXPECT_FALSE(map.CanGetMax());  // -1 is below the minimum of 0
    map.Clear();
    EXPECT_EQ(map.ListCount(), 1);  // clearing the scores leaves the working list
    EXPECT_EQ(map.GetTileText({1, 1}), "Tile: (1, 1)\nNO DATA");
    map.SetValue({1, 1}, 2.5f);
    EXPECT_EQ(map.GetTileText({1, 1}), "Tile: (1, 1)\nValue: 2.5");
}

TEST(RuleCostMapTest, ManyCellsWithNegativeCoordinatesKeepTheirOwnScores) {
    // 192 cells around the origin, more than the first table holds, so it grows while they are scored.
    std::vector<Vec2Int> cells;
    for (int y = -6; y < 6; ++y)
        for (int x = -8; x < 8; ++x) cells.push_back({x, y});
    RuleCostMap map;
    for (size_t i = 0; i < cells.size(); ++i) map.SetValue(cells[i], static_cast<float>(i));
    for (const Vec2Int& c : cells) map.AddValue(c, 0.5f);  // each is found again, none is added twice
    ASSERT_EQ(map.Scores().size(), cells.size());
    for (size_t i = 0; i < cells.size(); ++i)
        EXPECT_EQ(map.GetValue(cells[i]), static_cast<float>(i) + 0.5f) << cells[i].x << "," << cells[i].y;
    for (Vec2Int outside :
         {Vec2Int{-9, 0}, Vec2Int{8, 0}, Vec2Int{0, -7}, Vec2Int{0, 6}, Vec2Int{INT_MIN, -1}})
        EXPECT_FALSE(map.HasKey(outside)) << outside.x << "," << outside.y;
    map.ReSort();
    EXPECT_EQ(map.PeekMaxKey(), cells.back());
}

TEST(RuleCostMapTest, RandomTieBreakDrawsAmongTheLeadersOnly) {
    std::set<int> takenFromTied, takenFromAllEqual;
    for (std::uint32_t seed = 0; seed < 200; ++seed) {
        board_tests::SeedLevelGen(seed);
        RuleCostMap tied = Scored({5, 5, 4});
        const engine::RandomState before = board_tests::LevelGenState();
        takenFromTied.insert(tied.GetMaxKey_Randomized().x);
        EXPECT_EQ(board_tests::DrawsSince(before), 1);
        EXPECT_EQ(tied.ListCount(), 2);
        RuleCostMap allEqual = Scored({5, 5, 5});
        takenFromAllEqual.insert(allEqual.GetMaxKey_Randomized().x);
    }
    EXPECT_EQ(takenFromTied, (std::set<int>{0, 1}));
    EXPECT_EQ(takenFromAllEqual, (std::set<int>{0}));  // a fully tied list only gives its first cell
    EXPECT_EQ(Scored({5, 5, 5}).PeekAllMax().size(), 1u);
}

// The list holds the scores it was made from whatever changes the scores afterwards, even while only its
// best cells have been read: each change is made right after the list, before anything reads past its best.
TEST(RuleCostMapTest, TheListKeepsTheScoresItWasMadeFrom) {
    const std::vector<std::pair<const char*, void (*)(RuleCostMap&)>> changes = {
        {"add to a listed cell", [](RuleCostMap& m) { m.AddValue(Vec2Int{2, 0}, 10); }},
        {"score a new cell", [](RuleCostMap& m) { m.SetValue(Vec2Int{7, 0}, 8); }},
        {"add or set", [](RuleCostMap& m) { m.AddOrSet(Vec2Int{1, 0}, 10, 0); }},
        {"change in place", [](RuleCostMap& m) { *m.ScoreOf(Vec2Int{3, 0}) = 20; }},
        {"clear the scores", [](RuleCostMap& m) { m.Clear(); }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        RuleCostMap map = Scored({5, 3, 5, 1});
        change(map);
        EXPECT_EQ(map.ListCount(), 4);
        EXPECT_EQ(map.GetAllValues(), (std::vector<float>{5, 5, 3, 1}));
        EXPECT_EQ(map.List()[2].cell, (Vec2Int{1, 0}));
    }
}

TEST(RuleCostMapTest, LeadOfTheLastWantedCell) {
    EXPECT_EQ(Scored({9, 4, 4}).GetDifOfTwoMaxPositions(1), 5);
    EXPECT_EQ(Scored({9, 4, 1}).GetDifOfTwoMaxPositions(2), 3);
    EXPECT_EQ(Scored({9}).GetDifOfTwoMaxPositions(1), 0);  // no second candidate
    EXPECT_EQ(RuleCostMap().GetDifOfTwoMaxPositions(1), 0);
    EXPECT_TRUE(Scored({-1}, -5).CanGetMax());
    EXPECT_FALSE(Scored({-1}).CanGetMax());
    EXPECT_FALSE(Scored({}).CanGetMax());
}

}  // namespace
