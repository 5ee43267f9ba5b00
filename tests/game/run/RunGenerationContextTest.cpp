// Level generation reads the run it is part of: the player's working hearts, the easy-mode option, the level
// and step being played, and the board's grid.
#include <gtest/gtest.h>

#include "game/foundation/options/GamePlayOptions.h"
#include "game/generation/driver/LevelGenerationController.h"
#include "game/run/campaign/LevelData.h"
#include "game/run/campaign/ProgressionAction.h"
#include "game/run/player/Player.h"
#include "game/run/player/PlayerHPController.h"
#include "game/run/progression/RunGenerationContext.h"
#include "tests/game/run/ShippedRunFixture.h"

namespace run_tests {
namespace {

class RunGenerationContextTest : public ::testing::Test, public ShippedRunFixture {};

TEST_F(RunGenerationContextTest, AnswersFromTheLevelBeingPlayed) {
    Launch();
    ASSERT_TRUE(FinishTransition());
    auto* context = Hub().gameObject().GetComponent<game::RunGenerationContext>();
    ASSERT_NE(context, nullptr);
    // The first step of the test campaign: the run plays a copy of the level, which keeps its asset id.
    EXPECT_EQ(context->GetCurentLevelId(), "levels/Cellar");
    ASSERT_NE(context->GetPreviousAction(), nullptr);
    EXPECT_EQ(context->GetPreviousAction()->id, "campaigns/LoadLevel");
    EXPECT_EQ(context->GetBoardGrid(), Hub().grid.Get());

    // The hearts that still work: the three red ones of the start, one fewer after a hit.
    EXPECT_EQ(context->GetWorkingHp(), 3);
    game::PlayerHPController::HpEventArgs hit(1, nullptr);
    game::Player::instance->playerHPController->RequestTakeDamage(hit);
    EXPECT_EQ(context->GetWorkingHp(), 2);

    // The easy-mode option as it is set now.
    const bool saved = game::GamePlayOptions::data.easyMode;
    for (bool easy : {true, false}) {
        game::GamePlayOptions::data.easyMode = easy;
        EXPECT_EQ(context->IsEasyMode(), easy);
    }
    game::GamePlayOptions::data.easyMode = saved;

    // The board's generation driver asks it.
    EXPECT_EQ(Hub().LevelGenerationController->Context(),
              static_cast<const game::GenerationContext*>(context));
}

}  // namespace
}  // namespace run_tests
