// The revive window of the shipped level scene, opened by the real hearts when the last one is lost: a
// revive paid with tokens brings a heart back and the level goes on, one refused for lack of tokens changes
// nothing until the player gives up, and a declined one ends the run; exactly one outcome per window.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/foundation/runsave/GameLevelSaveLoadController.h"
#include "game/presentation/ui/CurrencyWidgets.h"
#include "game/presentation/wallet/ReviveWindowController.h"
#include "game/run/endofrun/RunHud.h"
#include "game/run/endofrun/GameOverScreenController.h"
#include "game/run/level/BossRush_Timer.h"
#include "game/run/player/Player.h"
#include "game/run/player/PlayerHPController.h"
#include "tests/game/meta/MetaRunFixture.h"

namespace meta_tests {
namespace {

using Type = game::MainCurencyController::CurencyType;

class ReviveTest : public ::testing::Test {
protected:
    ReviveTest() {
        f.Launch();
        EXPECT_TRUE(f.FinishTransition());
        activated = game::ReviveWindowController::OnReviveActivated.Add([this] { ++activations; });
        declined = game::ReviveWindowController::OnReviveDeclined.Add([this] { ++declines; });
    }
    ~ReviveTest() override {
        game::ReviveWindowController::OnReviveActivated.Remove(activated);
        game::ReviveWindowController::OnReviveDeclined.Remove(declined);
    }

    game::ReviveWindowController* Window() const {
        return f.world->FindObjectOfType<game::ReviveWindowController>(true);
    }
    // Misses until the last heart is gone and the revive window is there.
    game::ReviveWindowController* LoseLastHeart() {
        for (int i = 0; i < 10 && !Window(); ++i) f.Miss();
        f.driver->Step();
        return Window();
    }
    int Hearts() const { return game::Player::instance->playerHPController->GetWorkingHp(); }
    int Tokens() const { return game::MainCurencyController::Instance->ReviveTockensCount; }
    bool RunSaved() const {
        return f.world->FindObjectOfType<game::GameLevelSaveLoadController>(true)->GetSaveData().HasRun();
    }
    // Taps as the player does.
    void Buy(game::ReviveWindowController& w) { w.BuyReviveButton->button->OnPointerClick({}); }
    void Decline(game::ReviveWindowController& w) { w.DeclineReviveButton->OnPointerClick({}); }
    bool DefeatShown() const {
        const game::GameOverScreenController* screen = game::RunHud::DefeatScreen(*f.world);
        return screen && screen->gameObject().activeInHierarchy();
    }

    MetaRunFixture f{false};
    int activations = 0, declines = 0;
    engine::ListenerId activated, declined;
};

TEST_F(ReviveTest, ABoughtReviveBringsAHeartBackAndTheLevelGoesOn) {
    game::MainCurencyController::Instance->AddCurency(2, Type::reviveTockens);
    ASSERT_TRUE(RunSaved());
    game::ReviveWindowController* window = LoseLastHeart();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Hearts(), 0);
    EXPECT_FALSE(game::BossRush_Timer::IsWorking()) << "the level timers hold while the window is open";
    EXPECT_FALSE(RunSaved()) << "the saved run is gone while the player chooses";
    EXPECT_EQ(window->BuyReviveButton->AmmountText->text(), "1 <sprite=4>");

    Buy(*window);
    Decline(*window);  // too late: the choice is made
    EXPECT_EQ(Tokens(), 1);
    EXPECT_EQ(activations, 0) << "the window leaves first";
    ASSERT_TRUE(f.RunUntil([&] { return !Window(); }, 2));
    EXPECT_EQ(activations, 1);
    EXPECT_EQ(declines, 0);
    EXPECT_EQ(Hearts(), 1);
    EXPECT_EQ(game::StatisticsController::Instance->RevivesUsed, 1);
    EXPECT_TRUE(game::BossRush_Timer::IsWorking());
    EXPECT_FALSE(f.Hub().IsLevelOver()) << "the same level goes on";

    // The level can still be won, and the next step saves the run again with the revive counted.
    f.WinLevel();
    ASSERT_TRUE(f.RunUntil([&] { return f.Progression().actionCount >= 2; }));
    EXPECT_TRUE(RunSaved());
    std::shared_ptr<game::StatisticsController::StatisticsSaveData> saved;
    ASSERT_TRUE(f.world->FindObjectOfType<game::GameLevelSaveLoadController>(true)->TryGetSaveData(saved));
    EXPECT_EQ(saved->revivesUsed, 1);
}

TEST_F(ReviveTest, WithTooFewTokensNothingIsBoughtAndGivingUpEndsTheRun) {
    game::ReviveWindowController* window = LoseLastHeart();
    ASSERT_NE(window, nullptr);
    Buy(*window);
    f.RunUntil([] { return false; }, 2);  // two seconds pass
    EXPECT_EQ(Window(), window) << "the window stays";
    EXPECT_EQ(Hearts(), 0);
    EXPECT_EQ(activations + declines, 0);

    Decline(*window);
    ASSERT_TRUE(f.RunUntil([&] { return DefeatShown(); }, 2));
    EXPECT_EQ(declines, 1);
    EXPECT_EQ(activations, 0);
    EXPECT_EQ(Window(), nullptr);
}

TEST_F(ReviveTest, ADeclinedReviveKeepsTheTokensAndEndsTheRunEvenWhilePaused) {
    game::MainCurencyController::Instance->AddCurency(3, Type::reviveTockens);
    game::ReviveWindowController* window = LoseLastHeart();
    ASSERT_NE(window, nullptr);
    f.world->time().timeScale = 0;
    Decline(*window);
    Decline(*window);
    Buy(*window);
    for (int i = 0; i < 20; ++i) f.driver->Step(0.02f);  // 0.4 s of real time: not yet
    EXPECT_EQ(declines, 0);
    for (int i = 0; i < 20; ++i) f.driver->Step(0.02f);  // past the exit delay, the game still paused
    EXPECT_EQ(declines, 1);
    f.world->time().timeScale = 1;
    EXPECT_EQ(activations, 0);
    EXPECT_EQ(Tokens(), 3);
    EXPECT_EQ(game::StatisticsController::Instance->RevivesUsed, 0);
    EXPECT_TRUE(f.RunUntil([&] { return DefeatShown(); }, 2));
}

TEST_F(ReviveTest, TheRevivePriceGrowsWithTheRevivesUsed) {
    const struct {
        int used, price;
    } table[] = {{0, 1}, {2, 1}, {3, 2}, {10, 2}, {11, 3}, {40, 3}};
    for (const auto& row : table) {
        game::StatisticsController::Instance->RevivesUsed = row.used;
        EXPECT_EQ(game::ReviveWindowController::GetReviveCost(), row.price) << row.used << " used";
    }
    game::StatisticsController::Instance->RevivesUsed = 3;
    game::MainCurencyController::Instance->AddCurency(1, Type::reviveTockens);
    game::ReviveWindowController* window = LoseLastHeart();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->BuyReviveButton->Ammount, 2);
    Buy(*window);  // 1 token for a price of 2: nothing
    EXPECT_EQ(Tokens(), 1);
}

}  // namespace
}  // namespace meta_tests
