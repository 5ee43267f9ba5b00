// Every kind of achievement through whole runs of the shipped game, headless: each unlocks on its condition
// and only then, is announced and paid once, shows its popup, is kept across a restart of the profile store,
// and gates what it gates (an item joins the next run's pools, a challenge is unlocked); a continued run
// resumes the progress of the run-saved kinds.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/meta/achievements/ItemUnlockedUI.h"
#include "game/meta/achievements/UnlockControllerData_SO.h"
#include "game/presentation/ui/GameUI_AnievementPopup.h"
#include "game/run/player/Player.h"
#include "game/run/player/PlayerHPController.h"
#include "game/run/pools/ItemPool.h"
#include "game/run/pools/ItemPoolController.h"
#include "tests/game/meta/MetaRunFixture.h"

namespace meta_tests {
namespace {

using Names = std::set<std::string>;

Names AsSet(const std::vector<std::string>& names) {
    return Names(names.begin(), names.end());
}

void AddHeartContainer() {
    game::PlayerHPController::HpEventArgs one(1, nullptr);
    game::Player::instance->playerHPController->RequestAddContainer(one);
}

// The first level won with the spade after three bombs, the second with the pickaxe after gaining a heart
// container: no damage all along.
void CleanRunWithBombsAndSpade(MetaRunFixture& f, int level) {
    if (level == 0) {
        f.GiveItem("items/Bomb");
        f.GiveItem("items/Spade");
        for (int i = 0; i < 3 && !f.Hub().IsLevelOver(); ++i) f.UseItem("Bomb", false);
        if (!f.Hub().IsLevelOver()) f.UseItem("Spade", false);
        f.RunUntil([&] { return f.Hub().IsLevelOver(); });
    } else {
        AddHeartContainer();
        f.WinLevel();
    }
}

TEST(AchievementsRunTest, EachAchievementUnlocksOnItsConditionOnceAndPaysItsRewards) {
    const struct {
        const char* name;
        const char* challenge;  // none: a plain run of the test campaign
        std::function<void(MetaRunFixture&, int)> play;
        Names unlocked;
        int streak;
        int money;  // the achievements' and the end of the run's, counted twice by the reward window
    } cases[] = {
        {"a clean run won without the pickaxe on its first level",
         nullptr,
         CleanRunWithBombsAndSpade,
         {"Win", "Campaign", "Long", "Chosen", "Fast", "NoDamage", "Explosions", "Perfection", "NoPickaxe",
          "Gold", "Hearts", "AnyRun", "Everything", "OnlyInY"},
         1,
         (50 + 2 * 5) * 2},
        {"a lost run", nullptr, [](MetaRunFixture& f, int) { f.LoseLevel(); }, {}, -1, 0},
        {"challenge X won with a bomb and the pickaxe",
         "test/X",
         [](MetaRunFixture& f, int level) {
             if (level == 0) {
                 f.GiveItem("items/Bomb");
                 f.UseItem("Bomb", false);
             }
             f.WinLevel();
         },
         {"AllChallenges", "AnyRun", "ChallengeX", "Perfection", "Gold"},
         1,
         80 * 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MetaRunFixture f;
        if (c.challenge)
            f.LaunchChallenge(c.challenge);
        else
            f.Launch();
        ASSERT_TRUE(f.PlayRun([&](int level) { c.play(f, level); }));
        EXPECT_EQ(AsSet(f.Unlocked()), c.unlocked);
        for (const auto& [name, times] : f.announced) EXPECT_EQ(times, 1) << name;
        EXPECT_EQ(f.announced.size(), c.unlocked.size());
        EXPECT_EQ(f.Streak(), c.streak);
        const bool paid = c.unlocked.count("Win") > 0;
        EXPECT_EQ(f.Money(), c.money) << "the rewards of Win and of the run";
        EXPECT_EQ(game::MainCurencyController::Instance->ReviveTockensCount, paid ? 1 : 0)
            << "and of Campaign";
    }
}

TEST(AchievementsRunTest, UnlocksShowTheirPopupsAndAreKeptAcrossARestartWhereTheyGateItemsAndChallenges) {
    MetaRunFixture f;
    f.Launch();
    ASSERT_TRUE(f.PlayRun([&](int level) { CleanRunWithBombsAndSpade(f, level); }));
    // Win and Campaign ask for a popup; Win announces the challenge it unlocks once (its second grant finds
    // it unlocked).
    EXPECT_EQ(f.world->FindObjectsOfType<game::GameUI_AnievementPopup>().size(), 2u);
    EXPECT_EQ(f.world->FindObjectsOfType<game::ItemUnlockedUI>().size(), 1u);
    f.RunUntil([&] { return f.world->FindObjectsOfType<game::GameUI_AnievementPopup>().empty(); }, 6);
    EXPECT_TRUE(f.world->FindObjectsOfType<game::GameUI_AnievementPopup>().empty()) << "gone after 5 s";
    const std::vector<std::string> unlocked = f.Unlocked();

    f.Quit();
    f.Launch();
    EXPECT_EQ(f.Unlocked(), unlocked) << "in the stored order";
    for (const game::Achievment* a : f.Registry().activeAchivements)
        EXPECT_EQ(std::count(unlocked.begin(), unlocked.end(), a->AchievementName), 0) << a->AchievementName;
    const engine::Template* dynamite = f.content.FindTemplate("items/Dynamite");
    auto* items = f.content.assets().Get<game::UnlockControllerData_SO>("achievements/Unlocks");
    EXPECT_EQ(items->UnlockedItems, (std::vector<const engine::Template*>{dynamite}));
    EXPECT_TRUE(f.Challenges().IsChallangeUnlocked(f.Challenge("test/X")));
    EXPECT_FALSE(f.Challenges().IsChallangeUnlocked(f.Challenge("test/Y")));
    const auto& treasure = f.Progression().ItemPoolController->GetPool(game::ItemPoolType::trasure)->items;
    EXPECT_TRUE(std::any_of(treasure.begin(), treasure.end(), [&](const auto& t) {
        return t.Get() == dynamite;
    })) << "the unlocked item joins the fresh run's pools (the shipped defaults lack it)";

    // A second won run announces nothing again and pays nothing again.
    ASSERT_TRUE(f.PlayRun([&](int) { f.WinLevel(); }));
    EXPECT_TRUE(f.announced.empty());
    EXPECT_TRUE(f.world->FindObjectsOfType<game::GameUI_AnievementPopup>().empty());
    EXPECT_EQ(f.Money(), 140) << "the first run's 120, then only 2 x 5 a level and its double: no reward again";
    EXPECT_EQ(f.Streak(), 2);
}

TEST(AchievementsRunTest, AContinuedRunResumesTheProgressSavedWithIt) {
    MetaRunFixture f;
    f.Launch();
    // Level 1: two explosions and a miss, then the run is saved as the shop's transition starts.
    ASSERT_TRUE(f.FinishTransition());
    f.GiveItem("items/Bomb");
    f.UseItem("Bomb", false);
    f.UseItem("Bomb", false);
    f.Miss();
    f.WinLevel();
    ASSERT_TRUE(f.RunUntil([&] { return f.Progression().actionCount == 2; }));
    f.Quit();

    f.Launch();
    ASSERT_EQ(f.Progression().actionCount, 2) << "the shop again";
    ASSERT_TRUE(f.PlayRun([&](int) {
        f.UseItem("Bomb", false);  // the third explosion of the run
        f.WinLevel();
    }));
    const Names unlocked = AsSet(f.Unlocked());
    EXPECT_EQ(unlocked.count("Explosions"), 1u) << "2 saved + 1";
    EXPECT_EQ(unlocked.count("NoDamage"), 0u) << "damage taken before the save";
    EXPECT_EQ(unlocked.count("Win"), 1u);
}

}  // namespace
}  // namespace meta_tests
