// Cell and world conversions, on both sides of the grid's origin.
#include <gtest/gtest.h>

#include "engine/core/Content.h"
#include "engine/core/World.h"
#include "game/map/GridMap.h"

namespace {

// Places a 2 by 0.5 by 1 grid on a board away from the world origin and checks cell to world, cell
// centre and world to cell against each other.
TEST(GridMapTest, ConvertsBothWaysRoundingDown) {
    engine::Content content(".");
    engine::World world(content);
    engine::GameObject* board = world.CreateObject("Board");
    board->transform().SetPosition({10, -4, 2});
    auto* grid = board->AddComponent<game::GridMap>();
    grid->cellSize = {2, 0.5f, 1};

    // A cell maps to its low corner: 10 + 3 * 2 = 16 and -4 + 2 * 0.5 = -3.
    EXPECT_EQ(grid->CellToWorld({3, 2}), (engine::Vec3{16, -3, 2}));
    EXPECT_EQ(grid->GetCellCenter({3, 2}), (engine::Vec3{17, -2.75f, 2.5f}));
    EXPECT_EQ(grid->GetCellCenter({-1, -1}), (engine::Vec3{9, -4.25f, 2.5f}));
    EXPECT_EQ(grid->WorldToCell({17, -2.75f, 0}), (engine::Vec2Int{3, 2}));
    // x gives (9.5 - 10) / 2 = -0.25, which must floor to -1.
    EXPECT_EQ(grid->WorldToCell({9.5f, -4.1f, 0}), (engine::Vec2Int{-1, -1}));  // down, not toward zero
    EXPECT_EQ(grid->WorldToCell({10, -4, 0}), (engine::Vec2Int{0, 0}));
    for (engine::Vec2Int cell : {engine::Vec2Int{0, 0}, engine::Vec2Int{-3, 7}, engine::Vec2Int{5, -2}})
        EXPECT_EQ(grid->WorldToCell(grid->GetCellCenter(cell)), cell);
    world.Shutdown();
}

}  // namespace
