// The landmark rules: rooms placed against the boss and sacrifice rooms, the treasure rooms and shops, and
// the secret rooms already placed.
#include <gtest/gtest.h>

#include "game/generation/rules/AngelRoom_Rule.h"
#include "game/generation/rules/BlackMarket_Rule.h"
#include "game/generation/rules/DevilRoom_Rule.h"
#include "game/generation/rules/OutsiderRoom_Rule.h"
#include "game/generation/rules/Ultra_SecretRoom_Rule.h"
#include "game/map/LevelMap.h"
#include "tests/game/generation/GenerationTestKit.h"

namespace {

using board_tests::Kit;
using engine::Vec2Int;

class LandmarkRulesTest : public ::testing::Test, public generation_tests::GrowthFixture {
protected:
    game::RoomType& boss = kit.Kind(0, "Boss");
    game::RoomType& treasure = kit.Kind(1, "Treasure");
    game::RoomType& shop = kit.Kind(3, "Shop");
    game::RoomType& sacrifice = kit.Kind(5, "Sacrifice");
    game::RoomType& secret = kit.Kind(12, "Secret", true);
    game::RoomType& placed = kit.Kind(13, "Angel", true);
    game::Room_Figure& closed = kit.Cell("");

    void SetUp() override { board_tests::SeedLevelGen(8); }
    template <class Rule>
    void Prepare(Rule& rule) {
        rule.SecretRoomType.Set(&placed);
        rule.startRoom.Set(&cross);
    }
    template <class Rule>
    void PrepareRectangle(Rule& rule) {
        Prepare(rule);
        rule.BossRoomType.Set(&boss);
        rule.SacrificeRoomType.Set(&sacrifice);
    }
    Vec2Int PlacedCell(const game::LevelMap& map) {
        for (const auto& room : map.rooms)
            if (room->type == &placed) return room->position;
        return Vec2Int::None();
    }
    // A boss room at (2,2) and a sacrifice room at (5,4), with ordinary rooms drawn over them.
    std::unique_ptr<game::LevelMap> Rectangle(const std::vector<std::string>& rows,
                                              std::map<char, Kit::Legend> legend) {
        legend['B'] = {&closed, &boss};
        legend['A'] = {&closed, &sacrifice};
        return kit.Map(rows, legend);
    }
};

TEST_F(LandmarkRulesTest, AngelRoomStandsOnTheRectangleBehindOneDoor) {
    game::AngelRoom_Rule rule;
    PrepareRectangle(rule);
    EXPECT_TRUE(game::AngelRoom_Rule::IsPosIntercetcsSpecial({5, 3}, {{2, 2}}, {{5, 4}}));
    EXPECT_TRUE(game::AngelRoom_Rule::IsPosIntercetcsSpecial({3, 4}, {{2, 2}}, {{5, 4}}));
    EXPECT_FALSE(game::AngelRoom_Rule::IsPosIntercetcsSpecial({4, 3}, {{2, 2}}, {{5, 4}}));
    EXPECT_FALSE(game::AngelRoom_Rule::IsPosIntercetcsSpecial({6, 3}, {{2, 2}}, {{5, 4}}));

    // w points at (5,3) on the border; i points at (4,3) inside the rectangle.
    const std::vector<std::string> rows = {
        ".......",  // y 5
        ".....A.",  // y 4
        "...i..w",  // y 3
        "..B....",  // y 2
        ".......", ".......",
    };
    auto map = Rectangle(rows, {{'w', {&kit.Cell("W")}}, {'i', {&kit.Cell("E")}}});
    ASSERT_TRUE(rule.CanTryGenerate(*map, params, 1));
    ASSERT_TRUE(rule.GenerateRooms(*map, params, 1, false));
    EXPECT_EQ(PlacedCell(*map), (Vec2Int{5, 3}));

    auto inside = Rectangle(rows, {{'w', {&closed}}, {'i', {&kit.Cell("E")}}});
    EXPECT_FALSE(rule.GenerateRooms(*inside, params, 1, false));
    auto noSacrifice = kit.Map({"B.."}, {{'B', {&closed, &boss}}});
    EXPECT_FALSE(rule.CanTryGenerate(*noSacrifice, params, 1));
}

TEST_F(LandmarkRulesTest, DevilRoomNeedsTwoDoorsOnTheRectangle) {
    game::DevilRoom_Rule rule;
    PrepareRectangle(rule);
    // On the border: (2,3) behind three doors (1), (4,2) behind two (0), (5,3) behind one (-1).
    const std::vector<std::string> rows = {
        ".......",  // y 5
        "..n..A.",  // y 4
        ".w.ms.f",  // y 3
        "..B....",  // y 2
        "....u..",  // y 1
        ".......",
    };
    auto map = Rectangle(rows, {{'n', {&kit.Cell("S")}},
                                {'w', {&kit.Cell("E")}},
                                {'m', {&kit.Cell("W")}},
                                {'s', {&kit.Cell("S")}},
                                {'f', {&kit.Cell("W")}},
                                {'u', {&kit.Cell("N")}}});
    ASSERT_TRUE(rule.GenerateRooms(*map, params, 1, false));
    EXPECT_EQ(PlacedCell(*map), (Vec2Int{2, 3}));
    EXPECT_EQ(map->GetRoom({2, 3})->Figure, &cross);  // the rule's own shape

    // With a single door at each border cell, no cell reaches 0.
    auto single = Rectangle(rows, {{'n', {&closed}},
                                   {'w', {&closed}},
                                   {'m', {&kit.Cell("W")}},
                                   {'s', {&closed}},
                                   {'f', {&kit.Cell("W")}},
                                   {'u', {&kit.Cell("N")}}});
    EXPECT_FALSE(rule.GenerateRooms(*single, params, 1, false));
}

TEST_F(LandmarkRulesTest, BlackMarketWantsTheCellNearestTheShopsWithAClearLead) {
    game::BlackMarket_Rule rule;
    Prepare(rule);
    rule.treasureRoom.Set(&treasure);
    rule.Shop.Set(&shop);
    // The door cells of a (2 from the shop: 998) and b (5.1 from it: 994.9); the secret room's scores -2.2.
    auto map = kit.Map({"H..a...", "....b..", "..s...."}, {{'H', {&closed, &shop}},
                                                           {'a', {&kit.Cell("W")}},
                                                           {'b', {&kit.Cell("E")}},
                                                           {'s', {&kit.Cell("N"), &secret}}});
    ASSERT_TRUE(rule.CanTryGenerate(*map, params, 1));
    EXPECT_FLOAT_EQ(rule.GetRaward({2, 2}, rule.specialRooms), 2);
    ASSERT_TRUE(rule.GenerateRooms(*map, params, 1, false));
    EXPECT_EQ(PlacedCell(*map), (Vec2Int{2, 2}));

    // One candidate alone is no clear winner; nor is a tie.
    auto single = kit.Map({"H..a..."}, {{'H', {&closed, &shop}}, {'a', {&kit.Cell("W")}}});
    ASSERT_TRUE(rule.CanTryGenerate(*single, params, 1));
    EXPECT_FALSE(rule.GenerateRooms(*single, params, 1, false));
    auto noShop = kit.Map({"..a"}, {{'a', {&kit.Cell("W")}}});
    EXPECT_FALSE(rule.CanTryGenerate(*noShop, params, 1));
}

TEST_F(LandmarkRulesTest, OutsiderAndUltraScoreByTheirDistanceToSecretRooms) {
    auto map =
        kit.Map({"s....s..", "........", "..x....."}, {{'s', {&closed, &secret}}, {'x', {&kit.Cell("N")}}});
    // Secret rooms at (0,2) and (5,2); the cell (3,2) lies 3 and 2 away.
    game::OutsiderRoom_Rule outsider;
    Prepare(outsider);
    ASSERT_TRUE(outsider.CanTryGenerate(*map, params, 1));
    EXPECT_FLOAT_EQ(outsider.GetRaward({3, 2}, outsider.specialRooms), 2);  // 3 and 2 away: the nearer
    game::Ultra_SecretRoom_Rule ultra;
    Prepare(ultra);
    ASSERT_TRUE(ultra.CanTryGenerate(*map, params, 1));
    EXPECT_FLOAT_EQ(ultra.GetRaward({3, 2}, ultra.specialRooms), 997);  // 1000 minus the farther
    EXPECT_FLOAT_EQ(ultra.GetRaward({3, 2}, {}), 1000);
    EXPECT_FLOAT_EQ(outsider.GetRaward({3, 2}, {}), 1000);

    // Outsider takes the door cell farthest from the secret rooms, Ultra the one nearest to all of them.
    auto doors = kit.Map({"s......", ".......", "a.....b"},
                         {{'s', {&closed, &secret}}, {'a', {&kit.Cell("N")}}, {'b', {&kit.Cell("N")}}});
    ASSERT_TRUE(outsider.CanTryGenerate(*doors, params, 1));
    ASSERT_TRUE(outsider.GenerateRooms(*doors, params, 1, false));
    EXPECT_EQ(PlacedCell(*doors), (Vec2Int{6, 1}));
    auto again = kit.Map({"s......", ".......", "a.....b"},
                         {{'s', {&closed, &secret}}, {'a', {&kit.Cell("N")}}, {'b', {&kit.Cell("N")}}});
    ASSERT_TRUE(ultra.CanTryGenerate(*again, params, 1));
    ASSERT_TRUE(ultra.GenerateRooms(*again, params, 1, false));
    EXPECT_EQ(PlacedCell(*again), (Vec2Int{0, 1}));
    auto noSecret = kit.Map({"a.."}, {{'a', {&kit.Cell("E")}}});
    EXPECT_FALSE(outsider.CanTryGenerate(*noSecret, params, 1));
}

}  // namespace
