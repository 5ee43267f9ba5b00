// Level generation reads the run it is part of: the player's working hearts, the easy-mode option, the level
// and step being played, and the board's grid.
#include <gtest/gtest.h>

#include "game/foundation/GamePlayOptions.h"
#include "game/generation/LevelGenerationController.h"
#include "game/run/LevelData.h"
#include "game/run/Player.h"
#include "game/run/PlayerHPController.h"
#include "game/run/ProgressionAction.h"
#include "game/run/RunGenerationContext.h"
#include "tests/game/run/ShippedRunFixture.h"

namespace run_tests {
namespace {

class RunGenerationContextTest : public ::testing::Test, public ShippedRunFixture {};

TEST_F(RunGenerationContextTest, AnswersFromTheLevelBeingPlayed) {
    Launch();
    ASSERT_TRUE(FinishTransition());
    auto* context = Hub().gameObject().GetComponent<game::RunGenerationContext>();
    ASSERT_NE(context, nullptr);
    const game::LevelData* level = Progression().GetCurentLevel();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(context->GetCurentLevelId(), static_cast<const engine::DataAsset*>(level)->id);
    EXPECT_EQ(context->GetPreviousAction(),
              static_cast<const engine::DataAsset*>(Progression().GetPreviousAction()));
    EXPECT_EQ(context->GetBoardGrid(), Hub().grid.Get());
    EXPECT_EQ(context->GetWorkingHp(), game::Player::instance->playerHPController->GetWorkingHp());
    EXPECT_EQ(context->IsEasyMode(), game::GamePlayOptions::data.easyMode);

    // The board's generation driver asks it.
    EXPECT_EQ(Hub().LevelGenerationController->Context(),
              static_cast<const game::GenerationContext*>(context));
}

}  // namespace
}  // namespace run_tests
