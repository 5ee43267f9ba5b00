// The shipped game until the campaign exists: the boot scene opens the level scene, which generates and
// draws a level of the shipped content; a won level is followed by the next level, a lost one by the level
// scene started afresh.
#include <gtest/gtest.h>

#include "engine/core/Content.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/PreferenceStore.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/present/Presentation.h"
#include "game/board/GameMapRoomUnlockController.h"
#include "game/board/LevelMap.h"
#include "game/board/LevelMapRenderer.h"
#include "game/board/MainGameLevelMapController.h"
#include "game/board/RoomType.h"
#include "game/generation/LevelGenerationController.h"
#include "game/generation/LevelGeneratorParams.h"
#include "tests/game/board/BoardTestKit.h"
#include "tests/support/TempFolder.h"

namespace presentation_tests {
namespace {

class LevelLoopTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(content.Load().empty()) << content.problems().ToString();
        world.SetService(std::make_shared<engine::PreferenceStore>(folder.path()));
        board_tests::SeedLevelGen(7);
        ASSERT_TRUE(world.LoadSceneNow(content.bootScene()));
        driver.Step();
        driver.Step();  // the boot scene has asked for the level scene, which loads now
        ASSERT_EQ(world.activeScene()->name(), "Level");
    }
    void TearDown() override { world.Shutdown(); }

    game::MainGameLevelMapController& Hub() const { return *game::MainGameLevelMapController::Instance; }
    std::string Params() const { return Hub().LevelGenerationController->LevelGeneratorParams->id; }
    void FindEverySecretRoom() {
        for (const auto& room : Hub().LevelMap->rooms)
            if (room->type && room->type->isSecretRoom)
                Hub().GameMapRoomUnlockController->TryUnlockRoom(*room);
    }

    testing_support::TempFolder folder;
    engine::Content content{UG_CONTENT_DIR};
    engine::World world{content};
    engine::HeadlessPresentation present{world};
    engine::HeadlessDriver driver{world};
};

TEST_F(LevelLoopTest, AWonLevelIsFollowedByTheNextLevel) {
    ASSERT_TRUE(Hub().LevelMap) << "the scene started its first level";
    EXPECT_EQ(Params(), "generation/Level_Cellar");
    ASSERT_TRUE(driver.RunUntil([&] { return !Hub().LevelMapRenderer->rooms.empty(); }, 10));
    const game::LevelMap* first = Hub().LevelMap.get();
    FindEverySecretRoom();
    driver.RunFor(1.4);  // the board's victory wait, then the loop's delay
    EXPECT_EQ(Hub().LevelMap.get(), first) << "not yet";
    driver.RunFor(0.2);
    EXPECT_NE(Hub().LevelMap.get(), first);
    EXPECT_EQ(Params(), "generation/Level_Tunnels");
    EXPECT_FALSE(Hub().IsLevelOver());
}

TEST_F(LevelLoopTest, ALostLevelStartsTheLevelSceneAfresh) {
    game::MainGameLevelMapController* lost = &Hub();
    lost->OnPlayerDeath();
    driver.RunFor(2.1);
    driver.Step();
    ASSERT_NE(game::MainGameLevelMapController::Instance, nullptr);
    EXPECT_NE(game::MainGameLevelMapController::Instance, lost) << "a new scene";
    EXPECT_TRUE(Hub().LevelMap);
    EXPECT_EQ(Params(), "generation/Level_Cellar");
}

}  // namespace
}  // namespace presentation_tests
