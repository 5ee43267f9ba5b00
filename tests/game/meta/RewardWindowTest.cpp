// The end-of-run reward window on the shipped end screens, after whole runs of the test campaign: the rows of
// the rewarded achievements, the free item box, the end-of-run rewards and the bonus paid into the wallet,
// and the money counter climbing step by step to what was earned.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/meta/achievements/Achievment.h"
#include "game/presentation/wallet/RewardObject_UI.h"
#include "game/presentation/wallet/RewardWindowController.h"
#include "game/run/endofrun/GameOverScreenController.h"
#include "game/run/endofrun/RunHud.h"
#include "tests/game/meta/MetaRunFixture.h"

namespace meta_tests {
namespace {

using Type = game::MainCurencyController::CurencyType;

game::RewardWindowController* RewardWindow(const game::GameOverScreenController* screen) {
    return screen ? screen->gameObject().GetComponentInChildren<game::RewardWindowController>() : nullptr;
}

std::vector<game::RewardObject_UI*> Rows(const game::RewardWindowController& window) {
    return window.holder->GetComponentsInChildren<game::RewardObject_UI>();
}

int Wallet(Type type) {
    return game::MainCurencyController::Instance->GetCurency(type);
}

TEST(RewardWindowTest, AWonRunShowsItsRewardedAchievementsPaysTheRunAndCountsTheMoneyUpToTwiceIt) {
    MetaRunFixture f;
    // Campaign pays three rewards: a token and 20 + 30 money (Win pays 50).
    f.content.assets().Get<game::Achievment>("test/Campaign")->Rewards = {
        f.content.assets().Get<game::RewardData_SO>("rewards/ReviveToken1"),
        f.content.assets().Get<game::RewardData_SO>("rewards/Money20"),
        f.content.assets().Get<game::RewardData_SO>("rewards/Money30")};
    f.Launch();
    ASSERT_TRUE(f.PlayRun([&](int) { f.WinLevel(); }));
    game::RewardWindowController* window = RewardWindow(game::RunHud::VictoryScreen(*f.world));
    ASSERT_NE(window, nullptr);

    // Rows: one per rewarded achievement, in unlock order (Win, Campaign), with its first two rewards; and a
    // row for Win's new challenge.
    std::vector<std::string> rows;
    for (game::RewardObject_UI* row : Rows(*window)) {
        std::string line = row->ammount1->text();
        if (row->ammount2->gameObject().parent()->activeSelf()) line += " + " + row->ammount2->text();
        rows.push_back(line);
    }
    EXPECT_EQ(rows, (std::vector<std::string>{"50", "1 + 20"}));
    EXPECT_EQ(window->holder->children().size(), 3u) << "and the new challenge's row";

    // Money counted: the achievements' 50 + 20 + 30 and the run's 2 x 5 (the token is paid, not counted).
    EXPECT_EQ(window->RewardAmmount, 110);
    EXPECT_EQ(Wallet(Type::money), 100 + 10 + 110) << "rewards at unlock, the run's, the bonus";
    EXPECT_EQ(Wallet(Type::reviveTockens), 1);
    EXPECT_EQ(Wallet(Type::itemBoxes), 0) << "no free box after a rewarded achievement";

    // The count: 0, then a step every half second: the run's 5 and 5, the money rewards, then the double.
    std::vector<std::string> shown{window->moneyRewardCounter->text()};
    std::vector<double> at{f.world->time().time};
    f.RunUntil([&] {
        if (window->moneyRewardCounter->text() != shown.back()) {
            shown.push_back(window->moneyRewardCounter->text());
            at.push_back(f.world->time().time);
        }
        return false;
    }, 5);
    EXPECT_EQ(shown, (std::vector<std::string>{"0", "5", "10", "60", "80", "110", "220"}));
    for (size_t i = 1; i < at.size(); ++i) EXPECT_NEAR(at[i] - at[i - 1], 0.5, 0.02) << shown[i];
    EXPECT_FALSE(window->moneyIncreaseCounter->gameObject().activeSelf()) << "the last step's text is put away";
}

TEST(RewardWindowTest, AWonRunWithoutARewardedAchievementGetsAFreeItemBox) {
    MetaRunFixture f;
    f.Launch();
    ASSERT_TRUE(f.PlayRun([&](int) { f.WinLevel(); }));  // unlocks the rewarded ones
    f.Quit();
    f.Launch();
    const int money = Wallet(Type::money);
    engine::LogCapture log;
    ASSERT_TRUE(f.PlayRun([&](int) { f.WinLevel(); }));
    EXPECT_TRUE(log.Contains("SingleBox"));
    EXPECT_EQ(Wallet(Type::itemBoxes), 1);
    EXPECT_EQ(Wallet(Type::money), money + 2 * 5 * 2);
    game::RewardWindowController* window = RewardWindow(game::RunHud::VictoryScreen(*f.world));
    ASSERT_NE(window, nullptr);
    const std::vector<game::RewardObject_UI*> rows = Rows(*window);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->ammount1->text(), "1");
    EXPECT_EQ(rows[0]->currencySprite1->sprite.Get(), f.content.assets().Get<engine::Sprite>("sprites/ui/ItemBox"));
    EXPECT_FALSE(rows[0]->ammount2->gameObject().parent()->activeSelf());
}

TEST(RewardWindowTest, ALostRunPaysItsLevelsTwiceAndNoBox) {
    MetaRunFixture f(false);
    f.Launch();
    engine::LogCapture log;
    ASSERT_TRUE(f.PlayRun([&](int level) {
        if (level == 0)
            f.WinLevel();
        else
            f.LoseLevel();
    }));
    EXPECT_EQ(Wallet(Type::money), 5 * 2) << "one level completed, and the bonus";
    EXPECT_EQ(Wallet(Type::itemBoxes), 0);
    EXPECT_FALSE(log.Contains("SingleBox"));
    game::RewardWindowController* window = RewardWindow(game::RunHud::DefeatScreen(*f.world));
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->holder->children().empty());
}

}  // namespace
}  // namespace meta_tests
