// What the secret-room tips compute from a map: door and wall scores, distances through single doors (also
// inside large rooms), the boundary flood's rings, and the distance sort that later readers of the map see.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/board/tips/SecretRoomTipScores.h"
#include "game/generation/rules/AngelRoom_Rule.h"
#include "tests/game/board/BoardTestKit.h"

namespace {

using board_tests::Kit;
using engine::Vec2Int;

struct Scored {
    Vec2Int cell;
    float score;
    bool operator==(const Scored&) const = default;
};
std::vector<Scored> Plain(const game::TipScores& list) {
    std::vector<Scored> out;
    for (const auto& e : list) out.push_back({e.cell, e.score});
    return out;
}
void PrintTo(const Scored& s, std::ostream* os) {
    *os << "(" << s.cell.x << "," << s.cell.y << "):" << s.score;
}

class TipScores : public ::testing::Test {
protected:
    // Sets the growth tree of a fixture: each room's parent cell and distance.
    void Grow(game::LevelMap& map, Vec2Int cell, Vec2Int parent, int distance) {
        game::Room* room = map.GetRoom(cell);
        ASSERT_NE(room, nullptr);
        room->parent = parent;
        room->distance = distance;
    }
    Kit kit;
    game::RoomType& secret = kit.Kind(12, "Secret", true);
};

TEST_F(TipScores, CommonTipCountsDoorsAndWallsOnFreeCells) {
    // A points E at (1,1) and S at the secret room; B points W at (1,1) and walls (3,1); C points W at (3,1)
    // and N at the ordinary room D; doors off the board, into ordinary rooms and of the secret room count
    // not.
    auto map = kit.Map({"....D", "A.B.C", "S...."}, {{'A', {&kit.Cell("WES")}},
                                                     {'B', {&kit.Cell("W", "E")}},
                                                     {'C', {&kit.Cell("WN")}},
                                                     {'D', {&kit.Cell("S")}},
                                                     {'S', {&kit.Cell("NE"), &secret}}});
    EXPECT_EQ(Plain(game::CommonTipScores(*map, false)),
              (std::vector<Scored>{{{1, 1}, 2}, {{0, 0}, 1}, {{3, 1}, -99}}));
    EXPECT_EQ(Plain(game::CommonTipScores(*map, true)),
              (std::vector<Scored>{{{3, 1}, 1}, {{1, 1}, 0}, {{0, 0}, 0}}));
}

TEST_F(TipScores, DistanceTipScoresSingleDoorsByDistanceAndSinksSharedAndWalledCells) {
    auto map = kit.Map({".....", "TA.B.", "....."},
                       {{'T', {&kit.Cell("E")}}, {'A', {&kit.Cell("WEN")}}, {'B', {&kit.Cell("W", "N")}}});
    Grow(*map, {0, 1}, {-1, -1}, 0);
    Grow(*map, {1, 1}, {0, 1}, 1);
    Grow(*map, {3, 1}, {1, 1}, 2);
    const game::DistanceTipResult r = game::DistanceTipScores(*map);
    EXPECT_EQ(Plain(r.list), (std::vector<Scored>{{{1, 2}, 2}, {{2, 1}, 2 - 1000}, {{3, 2}, -1000}}));
    EXPECT_EQ(r.max, 2);
}

TEST_F(TipScores, DistanceTipWalksInsideLargeRoomsFromWhereTheyJoinTheirParent) {
    // A hall of two cells east of the start room, with doors W, E and one above each of its cells.
    auto& hall = kit.Shape({{0, 0}, {1, 0}}, {{-1, 0}, {2, 0}, {0, 1}, {1, 1}});
    hall.exitDistances = {{{-1, 0}, {2, 0}, 2}, {{-1, 0}, {0, 1}, 1}, {{-1, 0}, {1, 1}, 2}};
    auto map =
        kit.Map({".....", "TH+R."}, {{'T', {&kit.Cell("E")}}, {'H', {&hall}}, {'R', {&kit.Cell("WE")}}});
    Grow(*map, {0, 0}, {-1, -1}, 0);
    Grow(*map, {1, 0}, {0, 0}, 1);
    Grow(*map, {3, 0}, {1, 0}, 2);  // grown from the hall: joins it through its W door
    const game::DistanceTipResult r = game::DistanceTipScores(*map);
    EXPECT_EQ(Plain(r.list), (std::vector<Scored>{{{2, 1}, 3}, {{4, 0}, 3}, {{1, 1}, 2}}));
    EXPECT_EQ(r.max, 3);

    // The start room measures from its first door next to its anchor: 1 for a one-cell room.
    EXPECT_EQ(game::CalculateDistance(*map, *map->GetRoom({0, 0}), {1, 0}), 1);
    // So does a hand-placed start room, which names its own cell as its parent: the hall from its W door.
    game::Room* hallRoom = map->GetRoom({1, 0});
    hallRoom->parent = hallRoom->position;
    EXPECT_EQ(game::CalculateDistance(*map, *hallRoom, {2, 0}), 2);
    hallRoom->parent = {0, 0};
    // A room whose large parent it does not touch has no joining door.
    game::Room* r3 = map->GetRoom({3, 0});
    r3->parent = {1, 0};
    r3->position = {4, 1};
    engine::LogCapture log;
    EXPECT_EQ(game::CalculateDistance(*map, *r3, {1, 0}), -1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "cant find connecting rooms (2 large rooms)"));
}

TEST_F(TipScores, BoundaryFloodGrowsAlongTheRectangleOneRingAStepFromBothAnchors) {
    const std::vector<Vec2Int> boss{{2, 2}}, library{{5, 4}};
    std::vector<Vec2Int> frontier{{5, 4}, {2, 2}};  // the landmark anchors first, then the boss anchors
    std::set<Vec2Int> all(frontier.begin(), frontier.end());
    std::vector<std::vector<Vec2Int>> rings;
    for (auto ring = game::BoundaryTipStep(frontier, all, boss, library); !ring.empty();
         ring = game::BoundaryTipStep(frontier, all, boss, library)) {
        rings.push_back(ring);
        frontier = ring;
    }
    EXPECT_EQ(rings, (std::vector<std::vector<Vec2Int>>{{{4, 4}, {5, 3}, {3, 2}, {2, 3}},
                                                        {{3, 4}, {5, 2}, {4, 2}, {2, 4}}}));
    EXPECT_TRUE(game::AngelRoom_Rule::IsPosIntercetcsSpecial({3, 4}, boss, library));
    EXPECT_FALSE(
        game::AngelRoom_Rule::IsPosIntercetcsSpecial({3, 3}, boss, library));  // inside, not on the border
    EXPECT_FALSE(game::AngelRoom_Rule::IsPosIntercetcsSpecial({6, 4}, boss, library));
    EXPECT_FALSE(game::AngelRoom_Rule::IsPosIntercetcsSpecial({3, 4}, boss, {}));
}

TEST_F(TipScores, DistanceSortChangesTheMapsOwnListAndKeepsTiesInPlacementOrder) {
    auto map = kit.Map({"ABC"}, {{'A', {&kit.Cell("E")}}, {'B', {&kit.Cell("WE")}}, {'C', {&kit.Cell("W")}}});
    map->rooms[0]->distance = 2;
    map->rooms[1]->distance = 1;
    map->rooms[2]->distance = 1;
    game::SortRoomsByDistance(*map);
    EXPECT_EQ(map->rooms[0]->position, (Vec2Int{1, 0}));
    EXPECT_EQ(map->rooms[1]->position, (Vec2Int{2, 0}));
    EXPECT_EQ(map->rooms[2]->position, (Vec2Int{0, 0}));
}

}  // namespace
