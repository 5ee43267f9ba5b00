// The neighbour-count rules on small boards: where each one puts its room, and what it refuses.
#include <gtest/gtest.h>

#include "game/generation/rules/BlockedRoom_Rule.h"
#include "game/generation/rules/NormalSecretRoom_Rule.h"
#include "game/generation/rules/Red_SecretRoom_Rule.h"
#include "game/generation/rules/StarterSecretRoom.h"
#include "game/generation/rules/SuperSecretRoomRule.h"
#include "game/generation/settings/GenerationLimiter.h"
#include "game/map/LevelMap.h"
#include "tests/game/generation/GenerationTestKit.h"

namespace {

using board_tests::Kit;
using engine::Vec2Int;

class NeighbourCountRulesTest : public ::testing::Test, public generation_tests::GrowthFixture {
protected:
    game::RoomType& secret = kit.Kind(12, "Secret", true);

    void SetUp() override { board_tests::SeedLevelGen(11); }

    template <class Rule>
    void Prepare(Rule& rule) {
        rule.SecretRoomType.Set(&secret);
        rule.startRoom.Set(&cross);
    }
    // The cell of the one room of the secret kind, or (-1,-1).
    static Vec2Int SecretCell(const game::LevelMap& map, const game::RoomType& kind) {
        for (const auto& room : map.rooms)
            if (room->type == &kind) return room->position;
        return Vec2Int::None();
    }
};

TEST_F(NeighbourCountRulesTest, NormalRoomGoesWhereTheMostDoorsPoint) {
    game::NormalSecretRoom_Rule rule;
    Prepare(rule);
    // (1,2) has doors of a, b and c; (3,2) of c and d.
    const std::vector<std::string> rows = {
        ".a...",
        "b.c.d",
        ".....",
    };
    std::map<char, Kit::Legend> legend = {{'a', {&kit.Cell("S")}},
                                          {'b', {&kit.Cell("E")}},
                                          {'c', {&kit.Cell("EW")}},
                                          {'d', {&kit.Cell("W")}},
                                          {'w', {&kit.Cell("", "N")}}};
    auto map = kit.Map(rows, legend);
    ASSERT_TRUE(rule.GenerateRooms(*map, params, 1, false));
    EXPECT_EQ(SecretCell(*map, secret), (Vec2Int{1, 1}));
    EXPECT_EQ(map->GetRoom({1, 1})->Figure, &cross);

    // A wall below the best cell rules it out.
    auto walled = kit.Map({".a...", "b.c.d", ".w..."}, legend);
    ASSERT_TRUE(rule.GenerateRooms(*walled, params, 1, false));
    EXPECT_EQ(SecretCell(*walled, secret), (Vec2Int{3, 1}));
    EXPECT_EQ(rule.costMap.GetValue({1, 1}), 3 - 100);
}

TEST_F(NeighbourCountRulesTest, BlockedRoomNeedsTwoWalls) {
    game::BlockedRoom_Rule rule;
    Prepare(rule);
    std::map<char, Kit::Legend> legend = {{'l', {&kit.Cell("N", "E")}}, {'r', {&kit.Cell("N", "W")}}};
    auto oneWall = kit.Map({"l..", "..."}, legend);
    EXPECT_FALSE(rule.GenerateRooms(*oneWall, params, 1, false));
    EXPECT_EQ(oneWall->rooms.size(), 1u);

    auto twoWalls = kit.Map({"l.r", "..."}, legend);
    ASSERT_TRUE(rule.GenerateRooms(*twoWalls, params, 1, false));
    EXPECT_EQ(SecretCell(*twoWalls, secret), (Vec2Int{1, 1}));
}

TEST_F(NeighbourCountRulesTest, StarterRoomWantsOneDoorNearTheStart) {
    game::StarterSecretRoom rule;
    Prepare(rule);
    // The start room s (distance 0) opens north and east; r (distance 2) opens west and east, so the cell
    // between them has two doors and never qualifies.
    auto map = kit.Map({"....", "s.r.", "...."},
                       {{'s', {&kit.Cell("NE"), nullptr, 0}}, {'r', {&kit.Cell("EW"), nullptr, 2}}});
    ASSERT_TRUE(rule.GenerateRooms(*map, params, 1, false));
    EXPECT_EQ(SecretCell(*map, secret), (Vec2Int{0, 2}));  // 30 - 0 - 1 = 29, against 27 east of r

    // With the north door closed, the cell east of r is the only one left.
    auto farther = kit.Map({"....", "s.r.", "...."},
                           {{'s', {&kit.Cell("E"), nullptr, 0}}, {'r', {&kit.Cell("EW"), nullptr, 2}}});
    ASSERT_TRUE(rule.GenerateRooms(*farther, params, 1, false));
    EXPECT_EQ(SecretCell(*farther, secret), (Vec2Int{3, 1}));
}

TEST_F(NeighbourCountRulesTest, SuperSecretRoomWantsOneDoorFarFromTheStart) {
    game::SuperSecretRoomRule rule;
    Prepare(rule);
    // Behind r's door (distance 7): 10 + 1 + 7 = 18; behind q's (distance 1): 12.
    std::map<char, Kit::Legend> legend = {{'r', {&kit.Cell("E"), nullptr, 7}},
                                          {'q', {&kit.Cell("N"), nullptr, 1}},
                                          {'p', {&kit.Cell("W"), nullptr, 0}}};
    auto map = kit.Map({".....", "r....", "....q"}, legend);
    ASSERT_TRUE(rule.GenerateRooms(*map, params, 1, false));
    EXPECT_EQ(SecretCell(*map, secret), (Vec2Int{1, 1}));

    // A second door at that cell drops it by 1000.
    auto twoDoors = kit.Map({".....", "r.p..", "....q"}, legend);
    ASSERT_TRUE(rule.GenerateRooms(*twoDoors, params, 1, false));
    EXPECT_EQ(SecretCell(*twoDoors, secret), (Vec2Int{4, 1}));
}

TEST_F(NeighbourCountRulesTest, RedRoomRefusesCellsBelowItsMinimumAfterDrawing) {
    game::Red_SecretRoom_Rule rule;
    Prepare(rule);
    rule.minAdjasentPositions = 3;
    // The cells beside the cross's four door cells count once each for the room; door cells are ruled out.
    auto map = kit.Map({".....", ".....", "..x..", ".....", "....."}, {{'x', {&cross}}});
    const engine::RandomState before = board_tests::LevelGenState();
    EXPECT_FALSE(rule.GenerateRooms(*map, params, 1, false));
    EXPECT_EQ(board_tests::DrawsSince(before), 1);
    EXPECT_EQ(map->rooms.size(), 1u);
    EXPECT_EQ(rule.costMap.GetValue({1, 1}), 1);
    EXPECT_EQ(rule.costMap.GetValue({2, 4}), 1);
    EXPECT_EQ(rule.costMap.GetValue({2, 1}), -100);

    // Two crosses side by side: the two cells between their doors count for both.
    auto pair = kit.Map({".....", ".....", ".x.x.", ".....", "....."}, {{'x', {&cross}}});
    rule.minAdjasentPositions = 2;
    ASSERT_TRUE(rule.GenerateRooms(*pair, params, 1, false));
    const Vec2Int cell = SecretCell(*pair, secret);
    EXPECT_TRUE(cell == Vec2Int(2, 1) || cell == Vec2Int(2, 3)) << cell.x << "," << cell.y;
}

TEST_F(NeighbourCountRulesTest, TheLimiterIsAskedOnlyWhenTold) {
    game::NormalSecretRoom_Rule rule;
    Prepare(rule);
    game::GenerationLimiter limiter;  // no entry for the kind: 9 ambiguous cells allowed
    params.GenerationLimiter.Set(&limiter);
    // Twelve cells tied at one door each: 11 ambiguous.
    std::vector<std::string> rows = {"..........", ".x..x..x..", ".........."};
    auto map = kit.Map(rows, {{'x', {&cross}}});
    EXPECT_FALSE(rule.GenerateRooms(*map, params, 1, true));
    EXPECT_EQ(map->rooms.size(), 3u);
    EXPECT_TRUE(rule.GenerateRooms(*map, params, 1, false));
    EXPECT_EQ(map->rooms.size(), 4u);
}

}  // namespace
