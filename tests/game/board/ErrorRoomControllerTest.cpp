// The error room during play: it jumps through its shuffled cycle after every action, except the one that
// found it; a found room carries its uncovered cell; a marker under it goes; the shadows trail it; a blocked
// cell is skipped; the drawing restarting adds no second listener; a kind without a counter never moves.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Log.h"
#include "game/board/errorroom/ErrorRoomController.h"
#include "game/board/errorroom/ErrorRoom_GM.h"
#include "game/board/hub/LevelBuses.h"
#include "game/map/GridMap.h"
#include "tests/game/board/LevelFixture.h"

namespace {

using board_tests::LevelFixture;
using engine::Vec2Int;

class ErrorRoom : public ::testing::Test {
protected:
    void SetUp() override {
        board_tests::SeedLevelGen(7);
        f.content.AddTemplate("test/ErrorView",
                              R"({"name": "Error", "components": [{"type": "ErrorRoom_GM"}]})");
        f.content.AddTemplate("test/Shadow", R"({"name": "Shadow"})");
        kindE.customRenderObject = true;
        kindE.renderObject = f.content.FindTemplate("test/ErrorView");
        map = f.Map({".....",  // the error room's cells: (1,2), (2,2), (3,2), (2,0)
                     "sOOO.", "....."});
        room = std::make_shared<game::Room>(&f.kit.Cell(""), 0, &kindE);
        map->PlaceRoom(room, {1, 2}, {1, 2});
        controller = f.world->CreateObject("ErrorRooms")->AddComponent<game::ErrorRoomController>();
        controller->error_shadow_prefab = f.content.FindTemplate("test/Shadow");
        controller->error_second_shadow_prefab = f.content.FindTemplate("test/Shadow");
        controller->AddErrorRoom(room, {{1, 2}, {2, 2}, {3, 2}, {2, 0}});
        cycle = controller->errorRoomDatas[0].errorRoomCycle.cycle;
        f.SetUpLevel(map);
        f.renderer->StartRenderMap(map);
    }
    game::ErrorRoomController::ErrorRoomData& Data() { return controller->errorRoomDatas[0]; }
    void Act() { game::LevelBuses::ActionPerformed.Invoke(); }
    // Every uncovered cell of the board.
    std::set<Vec2Int> Uncovered() const {
        std::set<Vec2Int> cells;
        for (int x = 0; x < map->LevelX; ++x)
            for (int y = 0; y < map->LevelY; ++y)
                if (f.unlock->IsUnlocked(Vec2Int{x, y})) cells.insert({x, y});
        return cells;
    }
    std::set<Vec2Int> OrdinaryCells() const { return {{0, 1}, {1, 1}, {2, 1}, {3, 1}}; }

    LevelFixture f;
    game::RoomType& kindE = f.kit.Kind(22, "ErrorRoom", true);
    std::shared_ptr<game::LevelMap> map;
    std::shared_ptr<game::Room> room;
    game::ErrorRoomController* controller = nullptr;
    std::vector<Vec2Int> cycle;
};

TEST_F(ErrorRoom, JumpsThroughItsCycleWithShadowsBehind) {
    ASSERT_EQ(cycle.size(), 4u);
    EXPECT_EQ(room->position, cycle[0]);  // the drawing's start puts it on its cycle
    EXPECT_EQ(map->GetRoom(cycle[0]), room.get());
    f.Find("Board/Marks")->GetComponent<game::GameTilemapController>()->SetMarker(cycle[1]);

    Act();
    EXPECT_EQ(room->position, cycle[1]);
    EXPECT_EQ(map->GetRoom(cycle[0]), nullptr);
    EXPECT_FALSE(f.marks->IsMarked(cycle[1]));  // the marker under the room is gone
    ASSERT_TRUE(Data().shadow);
    EXPECT_EQ(Data().shadow->transform().position(), f.hub->grid->GetCellCenter(cycle[0]));
    EXPECT_FALSE(Data().second_shadow);  // from the second jump on

    Act();
    EXPECT_EQ(room->position, cycle[2]);
    EXPECT_EQ(Data().shadow->transform().position(), f.hub->grid->GetCellCenter(cycle[1]));
    ASSERT_TRUE(Data().second_shadow);
    EXPECT_EQ(Data().second_shadow->transform().position(), f.hub->grid->GetCellCenter(cycle[0]));
    Act();
    Act();
    EXPECT_EQ(room->position, cycle[0]);  // round the cycle
    EXPECT_EQ(Uncovered(), OrdinaryCells());
}

TEST_F(ErrorRoom, AFoundRoomStaysOnItsActionThenCarriesItsCell) {
    // The table of moves: each action, with where the room stands after it and whether its cell is uncovered.
    f.unlock->TryUnlockRoom(*room);  // found by a dig, and drawn
    f.renderer->RenderRoom(*room);
    ASSERT_TRUE(Data().gm);
    const struct {
        Vec2Int blocked;  // a cell another room takes before the action ((-1,-1): none)
        int index;        // the cycle cell the room stands on after the action
    } moves[] = {
        {{-1, -1}, 0},                 // the action that found it: no jump
        {{-1, -1}, 1}, {cycle[2], 3},  // the next cell is taken: it goes on to the one after
        {{-1, -1}, 0}, {{-1, -1}, 1},
    };
    std::shared_ptr<game::Room> blocker;
    for (const auto& move : moves) {
        if (blocker) map->level[blocker->position] = nullptr, blocker.reset();
        if (move.blocked != Vec2Int::None()) {
            blocker = std::make_shared<game::Room>(&f.kit.Cell(""), 0);
            map->level[move.blocked] = blocker.get();
            blocker->position = move.blocked;
        }
        Act();
        const Vec2Int at = cycle[move.index];
        EXPECT_EQ(room->position, at);
        std::set<Vec2Int> expected = OrdinaryCells();
        expected.insert(at);
        EXPECT_EQ(Uncovered(), expected) << "standing on " << at.x << "," << at.y;
        EXPECT_EQ(Data().gm->transform().position(), f.hub->grid->GetCellCenter(at));
        game::Room_GM* view = nullptr;
        EXPECT_TRUE(f.renderer->TryGetRoom_GM(at, view));
    }
    EXPECT_EQ(f.counter->GetRoomCounter(&kindE)->unlockedCount, 1);

    // Boxed in on every side: it stays and nothing changes.
    for (Vec2Int c : cycle)
        if (c != room->position) map->level[c] = map->GetRoom({1, 1});
    const Vec2Int stays = room->position;
    Act();
    EXPECT_EQ(room->position, stays);
    EXPECT_EQ(Uncovered().count(stays), 1u);
}

TEST_F(ErrorRoom, ListensOnceAndGoesWithTheLevel) {
    f.renderer->StartRenderMap(map);  // the drawing starts again (a restart)
    engine::LogCapture log;
    Act();
    EXPECT_EQ(log.Count("Move Start!"), 1);

    // The level's end takes the controller away.
    engine::Ref<game::ErrorRoomController> gone = controller;
    f.hub->FinishLevel();
    f.Step();
    EXPECT_FALSE(gone);
}

TEST(ErrorRoomControllerTest, AKindWithoutACounterNeverMoves) {
    const struct {
        const char* what;
        bool secretKind;
        bool onTheHubsMap;
    } cases[] = {
        {"a map without the error room: its counters know no such kind", true, false},
        {"on the hub's own map, of a kind the counters do not count", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LevelFixture f;
        game::RoomType& kind = f.kit.Kind(22, "ErrorRoom", c.secretKind);
        auto* controller = f.world->CreateObject("ErrorRooms")->AddComponent<game::ErrorRoomController>();
        auto map = f.Map({"sO..."});
        auto room = std::make_shared<game::Room>(&f.kit.Cell(""), 0, &kind);
        map->PlaceRoom(room, {2, 0}, {2, 0});
        controller->AddErrorRoom(room, {{2, 0}, {3, 0}, {4, 0}});
        f.SetUpLevel(c.onTheHubsMap ? map : f.Map({"sO..."}));
        ASSERT_EQ(f.hub->LevelMap->GetRoom({2, 0}) == room.get(), c.onTheHubsMap);
        EXPECT_FALSE(f.counter->HasRoomCounter(&kind));
        f.renderer->StartRenderMap(f.hub->LevelMap);
        engine::LogCapture log;
        for (int action = 0; action < 2; ++action) {  // a moving room would leave (2,0) on one of them
            game::LevelBuses::ActionPerformed.Invoke();
            EXPECT_EQ(room->position, (Vec2Int{2, 0}));
            EXPECT_EQ(map->GetRoom({2, 0}), room.get());
        }
        EXPECT_FALSE(log.Contains("Move Start!"));
    }
}

}  // namespace
