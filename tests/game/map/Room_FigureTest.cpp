// Room shapes: connection, exit lookups, distances through large shapes, and the catalogue check at load.
#include <gtest/gtest.h>

#include "engine/core/Content.h"
#include "game/map/Room_Figure.h"
#include "tests/game/board/BoardTestKit.h"

namespace {

using board_tests::Kit;
using engine::Vec2Int;

// Checks room shapes from two sides: the lookups that level building uses, on shapes built by the
// kit, and the validation that refuses inconsistent shapes loaded from JSON. Cells and exits are
// offsets from the anchor (0,0), and an exit is the cell just outside the shape, not the cell it
// leaves from.
TEST(Room_FigureTest, ConnectionsExitsAndDistances) {
    Kit kit;
    game::Room_Figure& cell = kit.Cell("NE");
    // A hall to the east: (0,0)-(1,0), entered from the west, leaving east or north of its first cell.
    game::Room_Figure& hall = kit.Shape({{0, 0}, {1, 0}}, {{-1, 0}, {2, 0}, {0, 1}});
    // A distance counts the cells walked through: west to east crosses both cells, west to north
    // only (0,0).
    hall.exitDistances = {{{-1, 0}, {2, 0}, 2}, {{-1, 0}, {0, 1}, 1}};

    // A one-cell room answers 1 without looking at the exits: (5,5) is not one of them.
    EXPECT_EQ(cell.GetDistance_FromLocal({0, 1}, {5, 5}), 1);
    EXPECT_EQ(hall.GetDistance_FromLocal({2, 0}, {-1, 0}), 2);  // either order
    EXPECT_EQ(hall.GetDistance_FromLocal({0, 1}, {2, 0}), 0);   // not listed

    const auto exitsOf = [&](Vec2Int cell) {
        const auto exits = hall.GetRoomExitsOfTile(cell);
        return std::vector<Vec2Int>(exits.begin(), exits.end());
    };
    // Exits belong to the cell they touch and come in the order of the shape's exit list.
    EXPECT_EQ(exitsOf({0, 0}), (std::vector<Vec2Int>{{-1, 0}, {0, 1}}));
    EXPECT_EQ(exitsOf({1, 0}), (std::vector<Vec2Int>{{2, 0}}));
    EXPECT_TRUE(hall.IsRoomContainsPos({1, 0}));
    EXPECT_TRUE(hall.IsExitsContainsPos({0, 1}));
    EXPECT_FALSE(hall.IsExitsContainsPos({1, 0}));

    // The hall anchored east of the cell reaches it through its west exit.
    EXPECT_TRUE(hall.CanConnect(cell, {1, 0}));
    // The offset is the caller's anchor relative to the other room's. Here the hall's exits land
    // on (-1,1), (2,1) and (0,2), none of them the cell at (0,0).
    EXPECT_FALSE(hall.CanConnect(cell, {0, 1}));
    // One side's exit is enough: the hall has no exit leading down to the cell.
    EXPECT_TRUE(cell.CanConnect(hall, {0, -1}));  // the cell's north exit meets the hall's first cell
    EXPECT_TRUE(cell.CanConnect(hall, {1, -1}));  // ... or its second
    // With two positions the other room's comes first and the caller's second: (5,4) - (4,4) is
    // the offset (1,0) tested above.
    EXPECT_TRUE(hall.CanConnect(cell, Vec2Int{4, 4}, Vec2Int{5, 4}));

    board_tests::SeedLevelGen(3);
    const engine::RandomState before = board_tests::LevelGenState();
    const Vec2Int tile = hall.GetRandomRoomTile();
    EXPECT_TRUE(hall.IsRoomContainsPos(tile));
    // A random tile costs exactly one draw, which keeps the seeded stream in step.
    EXPECT_EQ(board_tests::DrawsSince(before), 1);
}

// Each case breaks one rule in a shape that otherwise parses, so loading must succeed and only the
// later validation may complain.
TEST(Room_FigureTest, CatalogueCheckRefusesInconsistentShapesByName) {
    struct Case {
        const char* what;
        const char* json;
        const char* message;
    } cases[] = {
        {"an exit away from the cells",
         R"({"RoomTiles": [[0,0],[1,0]], "RoomExits": [[-1,0],[3,0]], "isLarge": true,
             "exitDistances": [{"exit1": [-1,0], "exit2": [3,0], "distance": 2}]})",
         "exit (3, 0) does not touch any of its cells"},
        {"a wrong distance",
         R"({"RoomTiles": [[0,0],[1,0]], "RoomExits": [[-1,0],[2,0]], "isLarge": true,
             "exitDistances": [{"exit1": [-1,0], "exit2": [2,0], "distance": 1}]})",
         "is 1, its cells give 2"},
        {"a missing distance",
         R"({"RoomTiles": [[0,0],[1,0]], "RoomExits": [[-1,0],[2,0],[0,1]], "isLarge": true,
             "exitDistances": [{"exit1": [-1,0], "exit2": [2,0], "distance": 2},
                               {"exit1": [-1,0], "exit2": [0,1], "distance": 1}]})",
         "exit distance (2, 0)-(0, 1) is missing"},
        {"a distance between cells that are not exits",
         R"({"RoomTiles": [[0,0],[1,0]], "RoomExits": [[-1,0]], "isLarge": true,
             "exitDistances": [{"exit1": [-1,0], "exit2": [1,0], "distance": 2}]})",
         "does not name two of its exits"},
        {"large cells not marked large", R"({"RoomTiles": [[0,0],[0,1]], "RoomExits": [[0,-1]]})",
         "not marked large"},
        {"cells that do not hold together",
         R"({"RoomTiles": [[0,0],[2,0]], "RoomExits": [[-1,0]], "isLarge": true})", "not connected"},
        {"an anchor outside the shape", R"({"RoomTiles": [[1,0]], "RoomExits": [[0,0]]})", "anchor (0, 0)"},
        {"an exit on its own cell", R"({"RoomTiles": [[0,0]], "RoomExits": [[0,0]]})",
         "is one of its own cells"},
    };
    for (const Case& c : cases) {
        // A new Content per case lets every shape use the same id without clashing with the one
        // before.
        engine::Content content(".");
        engine::ContentProblems problems;
        std::string text = c.json;
        // Position 1 is just after the opening brace, so the shared type and id become the first
        // fields.
        text.insert(1, R"("type": "Room_Figure", "id": "figures/Broken", )");
        content.assets().LoadText(text, "figures.json", &content, problems);
        ASSERT_TRUE(problems.empty()) << c.what << ": " << problems.ToString();
        content.assets().ValidateAll(problems);
        EXPECT_TRUE(problems.Mentions({"figures/Broken", c.message}))
            << c.what << ": " << problems.ToString();
    }
}

}  // namespace
