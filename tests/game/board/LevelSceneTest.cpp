// The shipped level scene, headless: the campaign's first level is set up and drawn through the board hub,
// every ordinary room shown; finding every secret room wins it and the campaign goes on; a level that cannot
// be generated fails the run.
#include <gtest/gtest.h>

#include "engine/core/Content.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/board/errorroom/ErrorRoomController.h"
#include "game/board/hub/GameMapRoomUnlockController.h"
#include "game/board/hub/GameRoomCounter.h"
#include "game/board/hub/LevelBuses.h"
#include "game/board/hub/LevelMapRenderer.h"
#include "game/board/hub/MainGameLevelMapController.h"
#include "game/generation/driver/LevelGenerationController.h"
#include "game/generation/settings/LevelGeneratorParams.h"
#include "game/map/LevelMap.h"
#include "game/map/RoomType.h"
#include "game/run/progression/GameProgressionController.h"
#include "tests/game/board/BoardTestKit.h"

namespace {

// Each test begins one frame after the scene loads, with the hub and the campaign controller
// reached through their static Instance pointers. Their events append words to one shared list, so
// comparing the whole list catches an extra or misplaced event as well as a missing one. Loading
// the scene does not yet set a level up; that happens during the campaign's transition, as the
// clock is stepped. A test can therefore change the generator first, or wait with
// FirstLevelStarted before it touches the map.
class LevelScene : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(content.Load().empty());
        // Seeded before the scene loads, and so before a level is generated, to make the level
        // repeat from run to run.
        board_tests::SeedLevelGen(2024);
        ASSERT_TRUE(world.LoadSceneNow("Level"));
        driver.Step();
        hub = game::MainGameLevelMapController::Instance;
        progression = game::GameProgressionController::Instance;
        // A fatal failure in SetUp skips the test body, so the tests use both pointers unchecked.
        ASSERT_TRUE(hub && progression);
        hub->onLevelOver.Add([this] { order.push_back("over"); });
        hub->onVictory.Add([this] { order.push_back("victory"); });
        hub->levelStarted.Add([this] { order.push_back("started"); });
        progression->OnRunFailed.Add([this](game::GameProgressionController&) { order.push_back("run failed"); });
    }
    // Shut down while `order` still exists: members are destroyed in reverse order, so the list
    // goes before the world whose listeners write to it.
    void TearDown() override { world.Shutdown(); }
    // Runs the campaign's first transition, at the end of which its first level is drawn.
    bool FirstLevelStarted() {
        // Stops at the first event of whatever kind, so a failed run returns false at once instead
        // of using up the limit.
        return driver.RunUntil([this] { return !order.empty(); }, 600) && order == std::vector<std::string>{"started"};
    }

    // Declaration order matters: the world is built on the content and the driver on the world.
    engine::Content content{UG_CONTENT_DIR};
    engine::World world{content};
    engine::HeadlessDriver driver{world};
    game::MainGameLevelMapController* hub = nullptr;
    game::GameProgressionController* progression = nullptr;
    std::vector<std::string> order;
};

TEST_F(LevelScene, TheCampaignsFirstLevelIsDrawnAndWonByFindingEverySecretRoom) {
    bool drawn = false;
    // Added before the transition runs, so the end of the drawing cannot be missed.
    hub->LevelMapRenderer->onRenderEnded.Add([&] { drawn = true; });
    ASSERT_TRUE(FirstLevelStarted());
    ASSERT_TRUE(hub->LevelMap);
    game::GameMapRoomUnlockController& unlock = *hub->GameMapRoomUnlockController;
    std::vector<game::Room*> secret;
    for (const auto& room : hub->LevelMap->rooms) {
        const bool isSecret = room->IsSecret();
        EXPECT_EQ(unlock.IsUnlocked(*room), !isSecret);
        if (isSecret) secret.push_back(room.get());
    }
    ASSERT_FALSE(secret.empty());
    EXPECT_FALSE(hub->GameRoomCounter->IsCurentlyVinctory());
    ASSERT_TRUE(driver.RunUntil([&] { return drawn; }, 600));
    // Covered rooms have no view: 12 rooms with 3 secret ones would give 9 views.
    EXPECT_EQ(hub->LevelMapRenderer->rooms.size(), hub->LevelMap->rooms.size() - secret.size());

    engine::LogCapture log;
    for (game::Room* room : secret) EXPECT_TRUE(unlock.TryUnlockRoom(*room));
    EXPECT_EQ(log.Count("VICTORY"), 1);
    // Just past the one-second victory wait; the two-second wait used with a victory text would
    // not be over yet.
    driver.RunFor(1.1);
    EXPECT_EQ(order, (std::vector<std::string>{"started", "over", "victory"}));
    EXPECT_TRUE(hub->LevelMapRenderer->rooms.empty());
    EXPECT_EQ(progression->actionCount, 2) << "the campaign takes its next step";
}

TEST_F(LevelScene, TheErrorRoomOfAGeneratedLevelJumpsAfterEveryAction) {
    ASSERT_TRUE(FirstLevelStarted());
    // Drops "started", so the final comparison holds only how this level ends.
    order.clear();
    auto* generation = hub->LevelGenerationController.Get();
    generation->LevelGeneratorParams.Set(
        content.assets().Get<game::LevelGeneratorParams>("generation/Level_Labyrinth"));
    generation->LargeMapSize = {20, 20};
    generation->LargeMapStart = {10, 10};
    ASSERT_TRUE(hub->SetUpLevel());
    hub->LevelMapRenderer->StartRenderMap(hub->LevelMap);
    ASSERT_TRUE(hub->LevelMap);
    game::ErrorRoomController* errorRooms = game::ErrorRoomController::Instance;
    ASSERT_NE(errorRooms, nullptr);
    ASSERT_EQ(errorRooms->errorRoomDatas.size(), 1u);
    game::Room* room = errorRooms->errorRoomDatas[0].errorRoom.get();
    const auto& cycle = errorRooms->errorRoomDatas[0].errorRoomCycle;
    // One action more than the cycle's length, to cover the wrap: a length of 4 gives five
    // actions, the fifth starting the cycle again.
    for (int action = 1; action <= cycle.Length() + 1; ++action) {
        game::LevelBuses::ActionPerformed.Invoke();
        EXPECT_EQ(room->position, cycle.PeekPosition(0));
        // The map's cell lookup must follow the jump, not just the room's own position.
        EXPECT_EQ(hub->LevelMap->GetRoom(room->position), room);
        EXPECT_FALSE(hub->GameMapRoomUnlockController->IsUnlocked(*room));
    }
    // Ordinary rooms are already uncovered, so the result is not checked here.
    for (const auto& r : hub->LevelMap->rooms) hub->GameMapRoomUnlockController->TryUnlockRoom(*r);
    EXPECT_TRUE(hub->GameRoomCounter->IsCurentlyVinctory());
    driver.RunFor(1.1);
    EXPECT_EQ(order, (std::vector<std::string>{"over", "victory"}));
    driver.Step();
    EXPECT_EQ(game::ErrorRoomController::Instance, nullptr);  // gone with its level
}

TEST_F(LevelScene, ALevelThatCannotBeGeneratedFailsTheRun) {
    // The first step has given the board its level; the level is set up when the screen is opaque.
    hub->LevelGenerationController->LevelGeneratorParams.Set(nullptr);
    // With the strategy gone as well as the parameters, the second attempt fails like the first.
    hub->LevelGenerationController->levelGenerator.Set(nullptr);
    engine::LogCapture log;
    driver.RunFor(3);
    EXPECT_EQ(order, (std::vector<std::string>{"run failed"}));
    EXPECT_EQ(hub->LevelMap, nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "Level generation failed; generating again with the limiters off"));
}

}  // namespace
