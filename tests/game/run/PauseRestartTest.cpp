// Pause and resume of the game clock, and the restart by holding R: the run save goes and the scene is loaded
// again only once R has been held for longer than the hold time.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/present/Presentation.h"
#include "game/foundation/profile/SaveLoadController.h"
#include "game/run/endofrun/RestartController.h"
#include "game/run/progression/GamePauseController.h"
#include "tests/game/run/ProgressionFixture.h"

namespace run_tests {
namespace {

using game::GamePauseController;

TEST(GamePauseControllerTest, PausingTwiceAndResumingOnceRestoresTheClockSpeed) {
    engine::Content content(".");
    engine::World world(content);
    engine::HeadlessDriver driver(world);
    world.time().timeScale = 0.5f;
    engine::Ref<GamePauseController> pause = world.CreateObject("Pause")->AddComponent<GamePauseController>();
    std::vector<bool> toggles;
    GamePauseController::onPauseToggle.Add(*pause, [&](bool paused) { toggles.push_back(paused); });

    GamePauseController::Resume();  // not paused: nothing
    GamePauseController::Pause();
    GamePauseController::Pause();
    EXPECT_EQ(world.time().timeScale, 0);
    GamePauseController::Resume();
    EXPECT_EQ(world.time().timeScale, 0.5f);
    EXPECT_EQ(toggles, (std::vector<bool>{true, false}));

    GamePauseController::Pause();
    world.Destroy(&pause->gameObject());  // a paused controller that goes resumes
    driver.Step();
    EXPECT_FALSE(GamePauseController::isPaused);
    EXPECT_EQ(world.time().timeScale, 0.5f);
    EXPECT_EQ(GamePauseController::Instance, nullptr);
    world.Shutdown();
}

class RestartTest : public ::testing::Test, public ProgressionFixture {};

TEST_F(RestartTest, HoldingRLongerThanTheHoldTimeAbandonsTheRun) {
    engine::HeadlessPresentation present(*game.world);
    Play();
    auto* restart = game.world->Find("Progression")->AddComponent<game::RestartController>();
    restart->holdTimer = 0.5f;
    ASSERT_TRUE(RunSave().GetSaveData().HasRun());
    engine::LogCapture log;

    present.scripted->KeyDown(engine::Key::R);
    game.driver->RunFor(0.3);
    present.scripted->KeyUp(engine::Key::R);
    game.driver->Step();
    EXPECT_EQ(restart->curentHold, 0) << "let go early: the count starts again";
    present.scripted->KeyDown(engine::Key::R);
    game.driver->RunFor(0.4);
    EXPECT_FALSE(log.Contains("RESTART"));
    EXPECT_TRUE(RunSave().GetSaveData().HasRun());

    ASSERT_TRUE(game.driver->RunUntil([&] { return log.Contains("RESTART"); }, 20));
    EXPECT_FALSE(game::SaveLoadController::Instance->FullSaveData()->Find("GameSave"));
    game.driver->Step();  // the scene is loaded again: a fresh run starts, and saves at its first step
    EXPECT_EQ(log.Count("RESTART"), 1);
    EXPECT_FALSE(Progression().IsContinuedRun());
    EXPECT_EQ(SavedPart()->actionCount, 0);
}

}  // namespace
}  // namespace run_tests
