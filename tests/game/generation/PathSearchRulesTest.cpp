// The path-search rules: straight runs of rooms from the start (boulder room) and loops of rooms around a
// cell (mirror room), with their search caps.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/generation/rules/BoulderRoom_Rule.h"
#include "game/generation/rules/MirrorRoom_Rule.h"
#include "game/map/LevelMap.h"
#include "tests/game/generation/GenerationTestKit.h"

namespace {

using board_tests::Kit;
using engine::Vec2Int;

class PathSearchRulesTest : public ::testing::Test, public generation_tests::GrowthFixture {
protected:
    game::RoomType& kind = kit.Kind(20, "Boulder", true);
    game::Room_Figure& closed = kit.Cell("");
    engine::LogCapture log;

    void SetUp() override {
        board_tests::SeedLevelGen(2);
        engine::Log::SetEchoEnabled(false);
    }
    void TearDown() override { engine::Log::SetEchoEnabled(true); }
    template <class Rule>
    void Prepare(Rule& rule) {
        rule.SecretRoomType.Set(&kind);
        rule.startRoom.Set(&cross);
    }
    Vec2Int PlacedCell(const game::LevelMap& map) {
        for (const auto& room : map.rooms)
            if (room->type == &kind) return room->position;
        return Vec2Int::None();
    }
    // A board of w x h rooms without doors, with '.' cells left free.
    std::unique_ptr<game::LevelMap> Filled(int w, int h, std::vector<Vec2Int> free = {}) {
        std::vector<std::string> rows(h, std::string(w, 'o'));
        for (Vec2Int c : free) rows[h - 1 - c.y][c.x] = '.';
        return kit.Map(rows, {{'o', {&closed}}});
    }
};

TEST_F(PathSearchRulesTest, BoulderScoresTheEndsOfTheLongestRun) {
    game::BoulderRoom_Rule rule;
    Prepare(rule);
    // The start room and four rooms east of it, free cells at both ends of the run.
    auto map = kit.Map({"........", ".Soooo..", "........"}, {{'S', {&closed}}, {'o', {&closed}}});
    map->startRooms = {{1, 1}};
    game::RuleCostMap scores = rule.GetCostMap(*map);
    EXPECT_EQ(scores.GetValue({0, 1}), 5);
    EXPECT_EQ(scores.GetValue({6, 1}), 5);
    EXPECT_EQ(scores.GetValue({3, 2}), 1);  // each cell's own vertical run
    ASSERT_TRUE(rule.GenerateRooms(*map, params, 1, false));
    const Vec2Int cell = PlacedCell(*map);
    EXPECT_TRUE(cell == Vec2Int(0, 1) || cell == Vec2Int(6, 1));

    // A wall towards one end rules it out.
    auto walled = kit.Map({"......w.", ".Soooo..", "........"},
                          {{'S', {&closed}}, {'o', {&closed}}, {'w', {&kit.Cell("", "S")}}});
    walled->startRooms = {{1, 1}};
    EXPECT_LT(rule.GetCostMap(*walled).GetValue({6, 1}), 0);
}

TEST_F(PathSearchRulesTest, BoulderCountsATouchingRunOnce) {
    game::BoulderRoom_Rule rule;
    Prepare(rule);
    // A column of five rooms searched from two starts: the second start's run meets the first one's above
    // and below it, and counts it once. The free cell on top ends the first run: 5 + 1.
    auto map = Filled(1, 7, {{0, 5}, {0, 6}});
    map->startRooms = {{0, 0}, {0, 2}};
    EXPECT_EQ(rule.GetCostMap(*map).GetValue({0, 5}), 6);
    ASSERT_GE(rule.allTunnels.size(), 2u);
}

TEST_F(PathSearchRulesTest, BoulderWithoutAStartRoomFindsNothing) {
    game::BoulderRoom_Rule rule;
    Prepare(rule);
    auto map = kit.Map({"...", ".w.", "..."}, {{'w', {&kit.Cell("", "N")}}});
    map->startRooms = {{0, 0}};
    EXPECT_FALSE(rule.GenerateRooms(*map, params, 1, false));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Found non existing starting point"));
}

TEST_F(PathSearchRulesTest, BoulderSearchStopsAtItsCap) {
    game::BoulderRoom_Rule rule;
    Prepare(rule);
    auto map = Filled(60, 60);  // each cell is reached twice, once a direction: 7,200 cells to pop
    map->startRooms = {{30, 30}};
    rule.GetCostMap(*map);
    EXPECT_EQ(log.Count("Endless Boulder Loop"), 1);
}

TEST_F(PathSearchRulesTest, MirrorScoresTheLoopBackToTheCell) {
    game::MirrorRoom_Rule rule;
    Prepare(rule);
    // The cell (2,2) between A (west) and B (south), linked by five more rooms around the free corner (1,1):
    // A has depth 1, the chain 2 to 6, and B is reached at depth 7.
    const std::vector<std::string> rows = {
        ".....",  // y 4
        ".....",  // y 3
        "oA...",  // y 2: A (1,2) opens east at the spot (2,2)
        "o.B..",  // y 1: B (2,1) opens north at it
        "ooo..",  // y 0
    };
    std::map<char, Kit::Legend> legend = {{'o', {&closed}}, {'A', {&kit.Cell("E")}}, {'B', {&kit.Cell("N")}}};
    auto map = kit.Map(rows, legend);
    game::RuleCostMap scores = rule.GetCostMap(*map);
    EXPECT_EQ(scores.GetValue({2, 2}), 7);
    EXPECT_TRUE(log.Contains("Potential spot: (2, 2)"));
    EXPECT_TRUE(log.Contains("Loop for spot: (2, 2) = 7"));
    ASSERT_TRUE(rule.GenerateRooms(*map, params, 1, false));
    EXPECT_EQ(PlacedCell(*map), (Vec2Int{2, 2}));

    // Filling the corner between A and B closes a 2 x 2 square beside the cell: it is no candidate then.
    legend['c'] = {&closed};
    auto square = kit.Map({".....", ".....", "oA...", "ocB..", "ooo.."}, legend);
    log.Clear();
    EXPECT_FALSE(rule.GenerateRooms(*square, params, 1, false));
    EXPECT_FALSE(log.Contains("Potential spot: (2, 2)"));
}

TEST_F(PathSearchRulesTest, MirrorTakesTheFirstCandidateWhenNoLoopCloses) {
    game::MirrorRoom_Rule rule;
    Prepare(rule);
    // Two cells, each between two rooms that do not meet again.
    auto map = kit.Map(
        {"a.b..", "c.d.."},
        {{'a', {&kit.Cell("E")}}, {'b', {&kit.Cell("W")}}, {'c', {&kit.Cell("E")}}, {'d', {&kit.Cell("W")}}});
    ASSERT_TRUE(rule.GenerateRooms(*map, params, 1, false));
    EXPECT_EQ(log.Count("Loop not complete!"), 2);
    EXPECT_EQ(PlacedCell(*map), (Vec2Int{1, 1}));  // all tied at 0: the first
}

TEST_F(PathSearchRulesTest, MirrorSearchStopsAtItsCap) {
    game::MirrorRoom_Rule rule;
    Prepare(rule);
    // One free cell in a board of 10,196 rooms, with doors of its four neighbours pointing at it.
    const int n = 101;
    const Vec2Int spot{50, 50};
    auto map = Filled(
        n, n,
        {spot, spot + Vec2Int{1, 1}, spot + Vec2Int{-1, 1}, spot + Vec2Int{1, -1}, spot + Vec2Int{-1, -1}});
    struct Door {
        Vec2Int at;
        const char* exits;
    } doors[] = {{{49, 50}, "E"}, {{51, 50}, "W"}, {{50, 51}, "S"}, {{50, 49}, "N"}};
    for (const Door& d : doors) map->GetRoom(d.at)->Figure = &kit.Cell(d.exits);
    rule.GetCostMap(*map);
    EXPECT_EQ(log.Count("Infinite Loop in mirror rule"), 1);
}

}  // namespace
