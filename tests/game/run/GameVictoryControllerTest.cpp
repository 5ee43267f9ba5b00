// The victory relay: the counters' verdict reaches the static victory bus through the current rule; a
// replaced rule is unhooked first; a second relay gives way to the first.
#include <gtest/gtest.h>

#include "engine/core/Content.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/World.h"
#include "game/board/hub/GameMapRoomUnlockController.h"
#include "game/board/hub/GameRoomCounter.h"
#include "game/run/level/GameVictoryController.h"
#include "game/run/level/Normal_VictoryBhaviour.h"

namespace {

TEST(GameVictoryControllerTest, RelaysTheCurrentRuleOnly) {
    engine::Content content(".");
    engine::World world(content);
    engine::HeadlessDriver driver(world);
    engine::GameObject* board = world.CreateObject("Board");
    board->AddComponent<game::GameMapRoomUnlockController>();
    auto* first = board->AddComponent<game::GameRoomCounter>();
    auto* second = world.CreateObject("Other")->AddComponent<game::GameRoomCounter>();
    auto* relay = world.CreateObject("Victory")->AddComponent<game::GameVictoryController>();
    engine::Ref<game::GameVictoryController> copy =
        world.CreateObject("Copy")->AddComponent<game::GameVictoryController>();
    driver.Step();
    EXPECT_EQ(game::GameVictoryController::instance, relay);
    EXPECT_FALSE(copy);                           // the later copy removed itself
    ASSERT_NE(relay->VictoryBehaviour, nullptr);  // the normal rule, installed when it started

    int victories = 0;
    game::GameVictoryController::OnVictory.Add([&] { ++victories; });
    relay->SetBehaviour(std::make_unique<game::Normal_VictoryBhaviour>(first));
    first->onVictory.Invoke();
    EXPECT_EQ(victories, 1);

    relay->SetBehaviour(std::make_unique<game::Normal_VictoryBhaviour>(second));
    first->onVictory.Invoke();  // the replaced rule's hook is gone
    EXPECT_EQ(victories, 1);
    second->onVictory.Invoke();
    EXPECT_EQ(victories, 2);

    world.Destroy(relay);
    driver.Step();
    EXPECT_EQ(game::GameVictoryController::instance, nullptr);
    EXPECT_EQ(game::GameVictoryController::OnVictory.Count(), 0u);
    second->onVictory.Invoke();
    EXPECT_EQ(victories, 2);
    world.Shutdown();
}

}  // namespace
