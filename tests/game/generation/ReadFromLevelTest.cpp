// Tutorial boards copied from rooms placed by hand in the scene.
#include <gtest/gtest.h>

#include "engine/core/Content.h"
#include "engine/core/World.h"
#include "game/generation/generators/ReadFromLevel_LevelGenerator.h"
#include "game/generation/settings/GenerationContext.h"
#include "game/map/GridMap.h"
#include "game/map/LevelMap.h"
#include "tests/game/board/BoardTestKit.h"

namespace {

using engine::Vec2Int;

// Copies three hand-placed rooms through a stand-alone generation context and checks the resulting
// board. The context supplies the grid and the room list, and the generator runs inside a scope
// opened on it, without parameters and without drawing from the level stream. Rooms whose position
// falls on the board become map rooms, while the scene objects of all three are switched off.
TEST(ReadFromLevelTest, HandPlacedRoomsOnTheBoardAreCopiedAndAllAreHidden) {
    engine::Content content(".");
    engine::World world(content);
    auto* grid = world.CreateObject("Board")->AddComponent<game::GridMap>();
    board_tests::Kit kit;
    game::RoomType& start = kit.Kind(2, "Start");

    struct Tutorial : game::GenerationContext {
        const game::GridMap* grid = nullptr;
        std::vector<game::HandPlacedRoom> rooms;
        const game::GridMap* GetBoardGrid() const override { return grid; }
        std::vector<game::HandPlacedRoom> GetTutorialRooms() const override { return rooms; }
    } tutorial;
    tutorial.grid = grid;
    engine::GameObject* views[3] = {world.CreateObject("A"), world.CreateObject("B"),
                                    world.CreateObject("C")};
    // Positions round down to cells: (3.5, 4.5) gives (3,4) and (4.2, 4.9) gives (4,4). The last
    // pair is the step to the parent, so the second room's (-1,0) leads from (4,4) back to (3,4).
    tutorial.rooms = {
        {views[0], {3.5f, 4.5f, 0}, &kit.Cell("E"), &start, 0, {0, 0}},
        {views[1], {4.2f, 4.9f, 0}, &kit.Cell("W"), nullptr, 1, {-1, 0}},
        {views[2], {-2.0f, 4.5f, 0}, &kit.Cell("N"), nullptr, 1, {1, 0}},  // off the board
    };

    game::ReadFromLevel_LevelGenerator generator;
    game::LevelMap map;
    const engine::RandomState before = board_tests::LevelGenState();
    {
        game::GenerationScope scope(tutorial, &world);
        ASSERT_TRUE(generator.GenerateLevel(map, nullptr, game::MinorGenerationParams(), nullptr));
    }
    EXPECT_EQ(board_tests::DrawsSince(before), 0);
    ASSERT_EQ(map.rooms.size(), 2u);
    EXPECT_EQ(map.GetRoom({3, 4})->type, &start);
    EXPECT_EQ(map.GetRoom({4, 4})->parent, (Vec2Int{3, 4}));
    EXPECT_EQ(map.GetRoom({4, 4})->distance, 1);
    EXPECT_EQ(generator.GetStartRooms(), (std::vector<Vec2Int>{{3, 4}}));
    // The views are read before the world that created them shuts down.
    for (engine::GameObject* view : views) EXPECT_FALSE(view->activeSelf());
    world.Shutdown();
}

}  // namespace
