// The board hub: level set-up (uncovering, counters, cursor, camera), the level input's actions, the
// victory routine with and without a victory text, a level that ends once (victory, an immediate win, the
// player's death), a second hub, and a restart while the level is drawn, with a generation that fails and one
// that succeeds.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/input/InputBackend.h"
#include "game/board/hub/GameMapSizeController.h"
#include "game/board/hub/GameSelectTileController.h"
#include "game/board/views/Room_GM.h"
#include "game/generation/driver/LevelGenerationController.h"
#include "game/generation/settings/LevelGenerator.h"
#include "game/run/level/GameVictoryController.h"
#include "tests/game/board/LevelFixture.h"

namespace {

using board_tests::LevelFixture;
using board_tests::StandInPlayer;
using engine::Vec2Int;

// Counts the hub's level events in the order they come.
struct EventLog {
    explicit EventLog(game::MainGameLevelMapController& hub) {
        hub.SetUpComplete.Add([this] { order.push_back("setup"); });
        hub.onLevelOver.Add([this] { order.push_back("over"); });
        hub.onVictory.Add([this] { order.push_back("victory"); });
        hub.onDefeat.Add([this] { order.push_back("defeat"); });
    }
    std::vector<std::string> order;
};

TEST(MainGameLevelMapControllerTest, SetUpUncoversTheLevelAndResetsCursorAndCamera) {
    LevelFixture f;
    EventLog events(*f.hub);
    f.input->SetCurentTilePosition({2, 1});
    int cursorMoves = 0;
    f.input->TilePositionChanged.Add([&] { ++cursorMoves; });
    f.Find("Board/Cursor/Tile")->SetActive(false);

    auto map = f.Map({"a.b", "sOa"});
    f.SetUpLevel(map);
    EXPECT_EQ(f.hub->LevelMap, map);
    EXPECT_TRUE(f.hub->isSetUpComplete);
    EXPECT_EQ(events.order, (std::vector<std::string>{"setup"}));
    EXPECT_TRUE(f.unlock->IsUnlocked(Vec2Int{0, 0}) && f.unlock->IsUnlocked(Vec2Int{1, 0}));
    EXPECT_FALSE(f.unlock->IsUnlocked(Vec2Int{0, 1}));
    ASSERT_EQ(f.counter->roomCounters.size(), 2u);
    EXPECT_EQ(f.counter->roomCounters[0]->type, &f.kindA);
    EXPECT_EQ(f.input->CurentTileMousePosition, Vec2Int::None());
    EXPECT_EQ(cursorMoves, 1);
    // The board's cursor tile is back, hidden until a cell is selected.
    EXPECT_FALSE(f.Find("Board/Cursor/Tile")->activeSelf());
    f.input->SetCurentTilePosition({1, 1});
    EXPECT_TRUE(f.Find("Board/Cursor/Tile")->activeSelf());
    f.input->SetCurentTilePosition(Vec2Int::None());
    // The board of 5 x 3 cells is centred: the centre of cell (2, 1), ten units in front.
    EXPECT_EQ(f.hub->cam->transform().position(), (engine::Vec3{2.5f, 1.5f, -10}));

    // A board switch sets up without SetUpComplete; secret rooms uncovered at the start reach the new
    // level's counters (never the old ones).
    f.unlock->unlockSecretRoomsOnStart = true;
    engine::LogCapture log;
    f.hub->SetUpLevel(f.Map({"sa", "bO"}), false);
    EXPECT_EQ(events.order.size(), 1u);
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "Trying to unlock WRONG room"));
    EXPECT_EQ(f.counter->GetRoomCounter(&f.kindB)->unlockedCount, 1);
    // A board of even size is centred on its middle, the corner between its middle cells.
    f.hub->GameMapSizeController->curentMapSize = {4, 2};
    f.hub->SetUpLevel(f.Map({"sO.a", "...."}), false);
    EXPECT_EQ(f.hub->cam->transform().position(), (engine::Vec3{2, 1, -10}));
}

TEST(MainGameLevelMapControllerTest, ActionsGoToThePlayerAtTheCursorCell) {
    LevelFixture f;
    f.SetUpLevel(f.Map({"sO.a"}));
    game::InputListener& listener = *f.input->Listener;
    listener.OnActivate.Invoke();  // no cell selected: the player gets (-1,-1)
    f.input->SetCurentTilePosition({2, 0});
    listener.OnActivate.Invoke();
    listener.OnAlternativeAction.Invoke();
    listener.OnAccept.Invoke();
    listener.OnTrinketUse.Invoke();  // the trinket is used from the HUD
    using Call = StandInPlayer::Call;
    EXPECT_EQ(f.player->calls,
              (std::vector<Call>{{"use", {-1, -1}}, {"use", {2, 0}}, {"alt", {2, 0}}, {"switch", {2, 0}}}));

    // A finger on a HUD control: the tap is not a use on the board; the alternative action has no such test.
    f.player->calls.clear();
    f.present->scripted->TouchDown(1, {50, 50});
    f.Step();
    listener.OnActivate.Invoke();
    listener.OnAlternativeAction.Invoke();
    f.present->scripted->TouchUp(1, {50, 50});
    f.Step(2);
    listener.OnActivate.Invoke();
    EXPECT_EQ(f.player->calls, (std::vector<Call>{{"alt", {2, 0}}, {"use", {2, 0}}}));
}

TEST(MainGameLevelMapControllerTest, VictoryWaitsTwoSecondsWithAVictoryTextAndOneWithout) {
    for (bool withText : {true, false}) {
        SCOPED_TRACE(withText ? "with a victory text" : "without");
        LevelFixture f(withText);
        EventLog events(*f.hub);
        auto map = f.Map({"sOa"});
        f.SetUpLevel(map);
        engine::LogCapture log;
        f.unlock->TryUnlockRoom(*map->GetRoom({2, 0}));
        EXPECT_EQ(log.Count("VICTORY"), 1);
        EXPECT_TRUE(f.hub->IsVictoryPending());
        EXPECT_EQ(f.Find("VictoryText")->activeSelf(), withText);
        game::GameVictoryController::InvokeVictory();  // a second victory of the same level waits for nothing

        const double wait = withText ? 2.0 : 1.0;
        f.StepSeconds(wait - 0.1);
        EXPECT_EQ(events.order, (std::vector<std::string>{"setup"}));
        f.StepSeconds(0.2);
        EXPECT_EQ(events.order, (std::vector<std::string>{"setup", "over", "victory"}));
        EXPECT_FALSE(f.Find("VictoryText")->activeSelf());
        EXPECT_FALSE(f.Find("Board/Cursor/Tile")->activeSelf());
        EXPECT_FALSE(f.Find("Board/Background")->activeSelf());

        game::GameVictoryController::InvokeVictory();
        f.hub->FinishLevel();
        f.StepSeconds(3);
        EXPECT_EQ(events.order.size(), 3u);  // the level ended once
    }
}

TEST(MainGameLevelMapControllerTest, ALevelEndsOnceWhicheverWayItEnds) {
    LevelFixture f;
    EventLog events(*f.hub);
    auto map = f.Map({"sOa"});

    // An item that wins at once: level over, then victory; the counters' victory afterwards adds nothing.
    f.SetUpLevel(map);
    f.hub->FinishLevel();
    f.unlock->TryUnlockRoom(*map->GetRoom({2, 0}));
    f.StepSeconds(2);
    EXPECT_EQ(events.order, (std::vector<std::string>{"setup", "over", "victory"}));

    // A death while the victory waits ends the level in defeat; the victory is dropped.
    events.order.clear();
    map = f.Map({"sOa"});
    f.SetUpLevel(map);
    f.unlock->TryUnlockRoom(*map->GetRoom({2, 0}));
    f.player->afterDeath.Invoke();
    f.player->afterDeath.Invoke();
    f.StepSeconds(2);
    EXPECT_EQ(events.order, (std::vector<std::string>{"setup", "defeat"}));

    // The next level can end again.
    events.order.clear();
    f.SetUpLevel(f.Map({"sOa"}));
    f.hub->FinishLevel();
    EXPECT_EQ(events.order, (std::vector<std::string>{"setup", "over", "victory"}));
}

// A level generator giving a start room at (2, 2) and an ordinary room east of it.
class TwoRooms : public game::LevelGenerator {
public:
    const game::Room_Figure* figure = nullptr;
    const game::RoomType* start = nullptr;
    bool GenerateLevel(game::LevelMap& map, const game::LevelGeneratorParams*, const MinorGenerationParams&,
                       game::SecretRoomGenerator*) override {
        map.PlaceRoom(std::make_shared<game::Room>(figure, 0, start), {2, 2}, Vec2Int::None());
        map.PlaceRoom(std::make_shared<game::Room>(figure, 1), {3, 2}, {2, 2});
        return true;
    }
    std::vector<Vec2Int> GetStartRooms() const override { return {{2, 2}}; }
};

std::vector<Vec2Int> ViewCells(const game::LevelMapRenderer& renderer) {
    std::vector<Vec2Int> cells;
    for (const auto& view : renderer.rooms)
        if (view) cells.push_back(view->position);
    return cells;
}

TEST(MainGameLevelMapControllerTest, RestartHealsClearsAndDrawsANewLevel) {
    LevelFixture f;
    auto* generation = f.hub->gameObject().AddComponent<game::LevelGenerationController>();
    f.hub->LevelGenerationController = generation;
    engine::LogCapture log;
    int failures = 0;
    f.hub->SetUpFailed.Add([&] { ++failures; });
    auto map = f.Map({"sOOO"});
    f.SetUpLevel(map);
    // The level is being drawn, one room a tenth of a second: the restart comes in the middle of it.
    f.renderer->StartRenderMap(map);
    f.StepSeconds(0.15);
    ASSERT_FALSE(f.renderer->rooms.empty());
    ASSERT_LT(f.renderer->rooms.size(), map->rooms.size());

    // No level can be generated (no strategy at all): the set-up goes no further and reports it once.
    f.hub->RestartLevel();
    EXPECT_EQ(f.player->heals, 1);
    EXPECT_EQ(failures, 1);
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error,
                     "Level generation failed with the limiters off too: the level cannot be played"));
    EXPECT_EQ(f.hub->LevelMap, map);  // the board is left as it was
    EXPECT_TRUE(f.unlock->IsUnlocked(Vec2Int{1, 0}));
    // The old drawing is cleared and stopped: it draws no more rooms.
    EXPECT_TRUE(f.renderer->rooms.empty());
    f.Step(30);
    EXPECT_TRUE(f.renderer->rooms.empty());

    // With a strategy the restart sets a new level up and draws it, and only it.
    TwoRooms twoRooms;
    twoRooms.figure = &f.kit.Cell("NESW");
    twoRooms.start = &f.start;
    generation->levelGenerator.Set(&twoRooms);
    f.renderer->StartRenderMap(map);
    f.StepSeconds(0.15);
    int setUps = 0;
    f.hub->SetUpComplete.Add([&] { ++setUps; });
    f.hub->RestartLevel();
    EXPECT_EQ(f.player->heals, 2);
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(setUps, 1);
    ASSERT_NE(f.hub->LevelMap, map);
    EXPECT_EQ(f.hub->LevelMap->startRooms, (std::vector<Vec2Int>{{2, 2}}));
    EXPECT_TRUE(f.unlock->IsUnlocked(Vec2Int{2, 2}));
    f.StepSeconds(1);
    EXPECT_EQ(ViewCells(*f.renderer), (std::vector<Vec2Int>{{2, 2}, {3, 2}}));
}

TEST(MainGameLevelMapControllerTest, ANewHubReplacesTheOldOne) {
    LevelFixture f;
    engine::Ref<game::MainGameLevelMapController> old = f.hub;
    auto* second = f.world->CreateObject("Board2")->AddComponent<game::MainGameLevelMapController>();
    EXPECT_EQ(game::MainGameLevelMapController::Instance, second);
    f.Step();
    EXPECT_FALSE(old);
}

}  // namespace
