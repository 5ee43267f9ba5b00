// The board renderer: the timing and events of its drawings, a drawing started while one runs, which rooms it
// draws and in what colours and icons, the walls of found secret rooms, the defeat drawing, and the board's
// background with its red frame.
#include <gtest/gtest.h>

#include <set>

#include "engine/render/Tilemap.h"
#include "game/board/hub/GameMapSizeController.h"
#include "game/foundation/options/GamePlayOptions.h"
#include "game/generation/driver/LevelGenerationController.h"
#include "tests/game/board/DrawingFixture.h"

namespace {

using board_tests::DrawingFixture;
using engine::Vec2Int;

TEST(LevelMapRendererTest, OneByOneDrawingWaitsAfterEveryRoomAndRaisesItsEventsInOrder) {
    DrawingFixture f;
    // 20 rooms, half of them covered secret rooms that draw nothing but still take their wait.
    auto map = f.Map({"saOaOaOaOa", "OaOaOaOaOa"});
    map->startRooms = {{0, 1}};
    f.SetUpLevel(map);
    double startedAt = -1, endedAt = -1;
    f.renderer->onRenderStarted.Add([&] { startedAt = f.world->time().time; });
    f.renderer->onRenderEnded.Add([&] { endedAt = f.world->time().time; });
    bool listenerWhileDrawing = false;
    f.renderer->onRoomRender.Add(
        [&](game::Room_GM&) { listenerWhileDrawing = f.drawingListener->enabled(); });

    f.DrawOneByOne(map);
    EXPECT_NEAR(endedAt - startedAt, 20 * 0.05, 0.05);
    EXPECT_EQ(f.events, (std::vector<std::string>{"started", "one by one", "0,1", "2,1", "4,1", "6,1", "8,1",
                                                  "0,0", "2,0", "4,0", "6,0", "8,0", "ended"}));
    EXPECT_TRUE(listenerWhileDrawing);
    EXPECT_FALSE(f.drawingListener->enabled());
    EXPECT_EQ(f.BaseColor({0, 1}), engine::Color::Green());

    // All at once: every event within the call, and the same views.
    f.events.clear();
    f.renderer->RenderAll(map, false, true);
    EXPECT_EQ(f.events.size(), 13u);
    EXPECT_EQ(f.events[1], "all");
    EXPECT_EQ(f.events.back(), "ended");
    EXPECT_EQ(f.renderer->rooms.size(), 10u);
    f.events.clear();
    f.renderer->RenderAll(map, true, false);  // the boss rush's board switch: no start or end
    EXPECT_EQ(f.events.front(), "all");
    EXPECT_EQ(f.events.size(), 11u);
}

TEST(LevelMapRendererTest, ANewDrawingStopsTheRunningOneAndNoRoomIsEverDrawnTwice) {
    DrawingFixture f;
    auto first = f.Map({"sOOO"});
    first->startRooms = {{0, 0}};
    f.SetUpLevel(first);
    f.renderer->StartRenderMap(first);
    f.Step(4);
    ASSERT_EQ(f.renderer->rooms.size(), 2u);

    auto second = f.Map({"OOs"});
    second->startRooms = {{2, 0}};
    f.SetUpLevel(second);
    f.DrawOneByOne(second);
    f.StepSeconds(1);  // the first drawing would have gone on to its last room by now
    EXPECT_EQ(f.ended, 1);
    ASSERT_EQ(f.renderer->rooms.size(), 3u);
    std::set<Vec2Int> cells;
    for (const auto& view : f.renderer->rooms) cells.insert(view->position);
    EXPECT_EQ(cells, (std::set<Vec2Int>{{0, 0}, {1, 0}, {2, 0}}));
    EXPECT_EQ(f.BaseColor({0, 0}), engine::Color::White());  // the first map's start room went
    EXPECT_EQ(f.BaseColor({2, 0}), engine::Color::Green());

    // Drawing a room that has its view (an explosion's visual draws its rooms again) changes nothing.
    f.events.clear();
    f.renderer->RenderRoom(*second->rooms[0]);
    EXPECT_EQ(f.renderer->rooms.size(), 3u);
    EXPECT_TRUE(f.events.empty());

    // Clearing the board stops a drawing: nothing is drawn after it.
    f.renderer->StartRenderMap(second);
    f.Step(2);
    f.renderer->ClearAll();
    f.StepSeconds(1);
    EXPECT_TRUE(f.renderer->rooms.empty());
    EXPECT_EQ(f.ended, 1);
    EXPECT_FALSE(f.drawingListener->enabled());
}

TEST(LevelMapRendererTest, RoomsTakeTheStartColourTheirKindsColourOrTheLevelsAndTheirKindsIcons) {
    DrawingFixture f;
    game::RoomType& boss = f.kit.Kind(0, "Boss");
    boss.overridesColor = true;
    boss.colorOfBase = {0.7f, 0.2f, 0.2f, 1};
    boss.icon = f.Sprite("icons/Boss");
    game::RoomType& shop = f.kit.Kind(3, "Shop");
    shop.icon = f.Sprite("icons/Shop");
    shop.alt_icon = f.Sprite("icons/ShopAlt");
    f.start.overridesColor = true;  // a start room is green even when its kind has a colour
    f.start.colorOfBase = {0, 0, 1, 1};
    auto map = f.kit.Map({"sBSO"}, {{'s', {&f.kit.Cell("E"), &f.start}},
                                    {'B', {&f.kit.Cell("W"), &boss}},
                                    {'S', {&f.kit.Cell("E"), &shop}},
                                    {'O', {&f.kit.Cell("W")}}});
    std::shared_ptr<game::LevelMap> shared = std::move(map);
    const engine::Color level{0.3f, 0.5f, 0.7f, 1};
    board_tests::StandInProgression& progression = f.Progression(level, {{0, 0}});  // the map names none
    f.SetUpLevel(shared);

    f.renderer->RenderAll(shared, true, false);
    EXPECT_EQ(f.BaseColor({0, 0}), engine::Color::Green());
    EXPECT_EQ(f.BaseColor({1, 0}), boss.colorOfBase);
    EXPECT_EQ(f.BaseColor({2, 0}), level);
    EXPECT_EQ(f.BaseColor({3, 0}), level);
    EXPECT_EQ(f.View({1, 0})->iconRenderer->sprite.Get(), boss.icon.Get());
    EXPECT_EQ(f.View({2, 0})->iconRenderer->sprite.Get(), shop.icon.Get());
    EXPECT_EQ(f.View({3, 0})->iconRenderer->sprite.Get(), nullptr);
    EXPECT_TRUE(f.View({2, 0})->animator->GetBool("SkipAppear"));

    // The alternative icons, where a kind has one.
    game::GamePlayOptions::data.useAltIcons = true;
    f.renderer->RenderAll(shared, false, false);
    game::GamePlayOptions::data.useAltIcons = false;
    EXPECT_EQ(f.View({2, 0})->iconRenderer->sprite.Get(), shop.alt_icon.Get());
    EXPECT_EQ(f.View({1, 0})->iconRenderer->sprite.Get(), boss.icon.Get());
    EXPECT_FALSE(f.View({2, 0})->animator->GetBool("SkipAppear"));

    // Without a level to draw, the map's own start cells and the colour of the last level drawn.
    f.world->Destroy(&progression.gameObject());
    f.Step();
    shared->startRooms = {{3, 0}};
    f.renderer->RenderAll(shared, true, false);
    EXPECT_EQ(f.BaseColor({3, 0}), engine::Color::Green());
    EXPECT_EQ(f.BaseColor({0, 0}), f.start.colorOfBase);
    EXPECT_EQ(f.BaseColor({2, 0}), level);
}

TEST(LevelMapRendererTest, OnlyUncoveredRoomsAreDrawnAndAFoundSecretRoomMarksItsWallsOnEmptyCells) {
    DrawingFixture f;
    // The secret room is walled on every side: north and west off the board, south on a room, east empty.
    auto map = std::shared_ptr<game::LevelMap>(
        f.kit.Map({"a.", "O."}, {{'a', {&f.kit.Cell("", "NESW"), &f.kindA}}, {'O', {&f.kit.Cell("N")}}}));
    f.SetUpLevel(map);
    f.renderer->RenderAll(map, false, true);
    EXPECT_EQ(f.renderer->rooms.size(), 1u);
    EXPECT_EQ(f.View({0, 1}), nullptr);

    game::Room& secret = *map->GetRoom({0, 1});
    ASSERT_TRUE(f.unlock->TryUnlockRoom(secret));
    f.renderer->RenderRoom(secret);
    EXPECT_NE(f.View({0, 1}), nullptr);
    EXPECT_EQ(f.marks->markedPos, (std::vector<Vec2Int>{{1, 1}}));
}

TEST(LevelMapRendererTest, DefeatDrawsEveryMissedSecretRoomOnceAndLevelEndClearsTheBoard) {
    DrawingFixture f;
    auto& hall = f.kit.Shape({{0, 0}, {1, 0}}, {{-1, 0}});
    auto map = std::shared_ptr<game::LevelMap>(f.kit.Map({"aOb", "H+."}, {{'a', {&f.kit.Cell(""), &f.kindA}},
                                                                          {'b', {&f.kit.Cell(""), &f.kindB}},
                                                                          {'O', {&f.kit.Cell("")}},
                                                                          {'H', {&hall}}}));
    f.SetUpLevel(map);
    f.renderer->RenderAll(map, false, true);
    game::Room& found = *map->GetRoom({0, 1});
    f.unlock->TryUnlockRoom(found);
    f.renderer->RenderRoom(found);
    EXPECT_EQ(f.View({1, 0}), nullptr);  // only a room's anchor cell finds its view
    EXPECT_NE(f.View({0, 0}), nullptr);

    f.hub->onDefeat.Invoke();
    EXPECT_EQ(f.renderer->rooms.size(), 4u);
    EXPECT_NE(f.View({2, 1}), nullptr);
    f.renderer->DeleteNotUnlockedSecretRooms();  // the debug command hides the missed ones again
    EXPECT_EQ(f.View({2, 1}), nullptr);
    EXPECT_NE(f.View({0, 1}), nullptr);
    EXPECT_EQ(f.renderer->rooms.size(), 3u);

    f.hub->onLevelOver.Invoke();
    EXPECT_TRUE(f.renderer->rooms.empty());
}

TEST(LevelMapRendererTest, AnEnlargedBoardMovesTheGenerationStartAndIsFramedInRed) {
    DrawingFixture f;
    auto* generation = f.Find("Board")->AddComponent<game::LevelGenerationController>();
    auto* size = f.Find("Board")->GetComponent<game::GameMapSizeController>();
    for (const char* id : {"test/Rock", "test/RockRed"}) {
        auto tile = std::make_unique<engine::Tile>();
        tile->id = id;
        f.content.assets().Add(std::move(tile));
    }
    size->normalTile = f.content.assets().Get<engine::Tile>("test/Rock");
    size->redTile = f.content.assets().Get<engine::Tile>("test/RockRed");

    size->UpdateToSize({20, 20});
    EXPECT_TRUE(generation->isLargeMap);
    EXPECT_EQ(generation->LargeMapSize, (Vec2Int{20, 20}));
    EXPECT_EQ(generation->LargeMapStart, (Vec2Int{10, 10}));
    EXPECT_EQ(size->curentMapSize, (Vec2Int{20, 20}));
    const engine::Tilemap& background = *f.marks->beckgroundTilemap;
    EXPECT_EQ(background.tileCount(), 22u * 22u);
    for (Vec2Int cell : background.Cells()) {
        const bool ring = cell.x == -1 || cell.y == -1 || cell.x == 20 || cell.y == 20;
        EXPECT_EQ(background.GetTile(cell), ring ? size->redTile.Get() : size->normalTile.Get())
            << cell.x << "," << cell.y;
    }
}

}  // namespace
