// The shipped level scene, headless: a generated level is set up and drawn through the board hub, every
// ordinary room shown; finding every secret room wins it; a level that cannot be generated fails the run.
#include <gtest/gtest.h>

#include "engine/core/Content.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/board/ErrorRoomController.h"
#include "game/board/GameMapRoomUnlockController.h"
#include "game/board/GameRoomCounter.h"
#include "game/board/LevelBuses.h"
#include "game/board/LevelMap.h"
#include "game/board/LevelMapRenderer.h"
#include "game/board/MainGameLevelMapController.h"
#include "game/board/RoomType.h"
#include "game/generation/LevelGenerationController.h"
#include "game/generation/LevelGeneratorParams.h"
#include "game/run/GameProgressionController.h"
#include "tests/game/board/BoardTestKit.h"

namespace {

class LevelScene : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(content.Load().empty());
        board_tests::SeedLevelGen(2024);
        ASSERT_TRUE(world.LoadSceneNow("Level"));
        world.Find("LevelLoop")->SetActive(false);  // the test starts its levels itself
        driver.Step();
        hub = game::MainGameLevelMapController::Instance;
        progression = game::GameProgressionController::Instance;
        ASSERT_TRUE(hub && progression);
        hub->onLevelOver.Add([this] { order.push_back("over"); });
        hub->onVictory.Add([this] { order.push_back("victory"); });
        progression->OnRunFailed.Add([this] { order.push_back("run failed"); });
    }
    void TearDown() override { world.Shutdown(); }

    engine::Content content{UG_CONTENT_DIR};
    engine::World world{content};
    engine::HeadlessDriver driver{world};
    game::MainGameLevelMapController* hub = nullptr;
    game::GameProgressionController* progression = nullptr;
    std::vector<std::string> order;
};

TEST_F(LevelScene, AGeneratedLevelIsDrawnAndWonByFindingEverySecretRoom) {
    bool drawn = false;
    hub->LevelMapRenderer->onRenderEnded.Add([&] { drawn = true; });
    progression->StartLevel();
    ASSERT_TRUE(hub->LevelMap);
    game::GameMapRoomUnlockController& unlock = *hub->GameMapRoomUnlockController;
    std::vector<game::Room*> secret;
    for (const auto& room : hub->LevelMap->rooms) {
        const bool isSecret = room->type && room->type->isSecretRoom;
        EXPECT_EQ(unlock.IsUnlocked(*room), !isSecret);
        if (isSecret) secret.push_back(room.get());
    }
    ASSERT_FALSE(secret.empty());
    EXPECT_FALSE(hub->GameRoomCounter->IsCurentlyVinctory());
    ASSERT_TRUE(driver.RunUntil([&] { return drawn; }, 600));
    EXPECT_EQ(hub->LevelMapRenderer->rooms.size(), hub->LevelMap->rooms.size() - secret.size());

    engine::LogCapture log;
    for (game::Room* room : secret) EXPECT_TRUE(unlock.TryUnlockRoom(*room));
    EXPECT_EQ(log.Count("VICTORY"), 1);
    driver.RunFor(1.1);
    EXPECT_EQ(order, (std::vector<std::string>{"over", "victory"}));
    EXPECT_TRUE(hub->LevelMapRenderer->rooms.empty());
}

TEST_F(LevelScene, TheErrorRoomOfAGeneratedLevelJumpsAfterEveryAction) {
    auto* generation = hub->LevelGenerationController.Get();
    generation->LevelGeneratorParams.Set(
        content.assets().Get<game::LevelGeneratorParams>("generation/Level_Labyrinth"));
    generation->LargeMapSize = {20, 20};
    generation->LargeMapStart = {10, 10};
    progression->StartLevel();
    ASSERT_TRUE(hub->LevelMap);
    game::ErrorRoomController* errorRooms = game::ErrorRoomController::Instance;
    ASSERT_NE(errorRooms, nullptr);
    ASSERT_EQ(errorRooms->errorRoomDatas.size(), 1u);
    game::Room* room = errorRooms->errorRoomDatas[0].errorRoom.get();
    const auto& cycle = errorRooms->errorRoomDatas[0].errorRoomCycle;
    for (int action = 1; action <= cycle.Length() + 1; ++action) {
        game::LevelBuses::ActionPerformed.Invoke();
        EXPECT_EQ(room->position, cycle.PeekPosition(0));
        EXPECT_EQ(hub->LevelMap->GetRoom(room->position), room);
        EXPECT_FALSE(hub->GameMapRoomUnlockController->IsUnlocked(*room));
    }
    for (const auto& r : hub->LevelMap->rooms) hub->GameMapRoomUnlockController->TryUnlockRoom(*r);
    EXPECT_TRUE(hub->GameRoomCounter->IsCurentlyVinctory());
    driver.RunFor(1.1);
    EXPECT_EQ(order, (std::vector<std::string>{"over", "victory"}));
    driver.Step();
    EXPECT_EQ(game::ErrorRoomController::Instance, nullptr);  // gone with its level
}

TEST_F(LevelScene, ALevelThatCannotBeGeneratedFailsTheRun) {
    auto* generation = hub->LevelGenerationController.Get();
    generation->LevelGeneratorParams.Set(nullptr);
    engine::LogCapture log;
    progression->StartLevel();
    driver.Step();
    EXPECT_EQ(order, (std::vector<std::string>{"run failed"}));
    EXPECT_EQ(hub->LevelMap, nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "Level generation failed; generating again with the limiters off"));
}

}  // namespace
