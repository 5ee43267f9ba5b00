// The door cells the secret-room rules share: what a list holds, and that a list kept up to date room by room
// as rooms are placed reads as a list made afresh.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/generation/settings/DoorCells.h"
#include "game/map/LevelMap.h"
#include "tests/game/board/BoardTestKit.h"

namespace {

using engine::Vec2Int;
using game::DoorCells;

std::string Text(Vec2Int v) {
    return "(" + std::to_string(v.x) + "," + std::to_string(v.y) + ")";
}

// One line a room: its free listed cells, exits then blocked exits, each with its offset.
std::vector<std::string> FreeNow(const game::LevelMap& map, const DoorCells& doors) {
    std::vector<std::string> lines;
    for (const DoorCells::RoomCells& room : doors.Rooms()) {
        std::string line = Text(room.room->position) + " exits";
        for (const DoorCells::Cell& c : room.exits)
            if (DoorCells::IsFree(map, c)) line += " " + Text(c.cell) + "/" + Text(c.offset);
        line += " blocked";
        for (const DoorCells::Cell& c : room.blocked)
            if (DoorCells::IsFree(map, c)) line += " " + Text(c.cell) + "/" + Text(c.offset);
        lines.push_back(line);
    }
    return lines;
}

TEST(DoorCellsTest, ListsFreeCellsOnTheBoardAndKeepsUpWithPlacedRooms) {
    board_tests::Kit kit;
    const game::RoomType& secret = kit.Kind(12, "Secret", true);
    const game::Room_Figure& placed = kit.Cell("NE", "S");
    // a (0,2), b (2,2), c (1,1), d (0,0).
    auto map = kit.Map({"a.b", ".c.", "d.."}, {{'a', {&kit.Cell("ES", "W")}},
                                               {'b', {&kit.Cell("NSW")}},
                                               {'c', {&kit.Cell("NESW")}},
                                               {'d', {&kit.Cell("N", "E")}}});
    DoorCells doors;
    doors.Start(*map);
    // Cells off the board (a's wall, b's north door) and taken cells are left out.
    EXPECT_EQ(
        FreeNow(*map, doors),
        (std::vector<std::string>{"(0,2) exits (1,2)/(1,0) (0,1)/(0,-1) blocked",
                                  "(2,2) exits (2,1)/(0,-1) (1,2)/(-1,0) blocked",
                                  "(1,1) exits (1,2)/(0,1) (2,1)/(1,0) (1,0)/(0,-1) (0,1)/(-1,0) blocked",
                                  "(0,0) exits (0,1)/(0,1) blocked (1,0)/(1,0)"}));

    // Rooms on a cell behind several doors, on a wall cell, and beside the earlier ones: after each, the
    // kept list reads as a fresh one.
    for (Vec2Int cell : {Vec2Int{1, 2}, Vec2Int{1, 0}, Vec2Int{2, 1}, Vec2Int{0, 1}}) {
        SCOPED_TRACE(Text(cell));
        ASSERT_TRUE(map->PlaceRoom(map->NewRoom(&placed, 0, &secret), cell, cell));
        doors.Update(*map);
        EXPECT_EQ(FreeNow(*map, doors), FreeNow(*map, DoorCells(*map)));
        EXPECT_EQ(doors.Rooms().size(), map->rooms.size());
    }
    // The placed rooms' own cells are listed, a door and a wall that stay free, and none for the last
    // room, hemmed in.
    const std::vector<std::string> lines = FreeNow(*map, doors);
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 4, lines.end()),
              (std::vector<std::string>{"(1,2) exits blocked", "(1,0) exits (2,0)/(1,0) blocked",
                                        "(2,1) exits blocked (2,0)/(0,-1)", "(0,1) exits blocked"}));
}

}  // namespace
