// A run in which a developer cheat was used unlocks no achievement and pays no achievement reward, whatever it
// meets; the next run, without a cheat, unlocks as any run does.
#include <gtest/gtest.h>

#include "game/foundation/runsave/CheatRunMark.h"
#include "tests/game/meta/MetaRunFixture.h"
#include "tests/game/tools/DeveloperToolsFixture.h"

namespace tools_tests {
namespace {

TEST(CheatRunTest, ACheatRunUnlocksNoAchievementAndTheNextCleanRunDoes) {
    meta_tests::MetaRunFixture f(true, engine::Content::Developer::Include);
    f.Launch();
    PressKey(f, engine::Key::F3);  // 50 gold: enough for the gold achievement, had no cheat given it
    ASSERT_TRUE(game::CheatRunMark::IsCheatRun());
    ASSERT_TRUE(f.PlayRun([&](int) { f.WinLevel(); }));
    EXPECT_TRUE(f.Unlocked().empty());
    EXPECT_TRUE(f.announced.empty());
    EXPECT_EQ(f.Money(), 0);

    f.Quit();
    f.Launch();  // the won run was not saved: a new one, unmarked
    EXPECT_FALSE(game::CheatRunMark::IsCheatRun());
    ASSERT_TRUE(f.PlayRun([&](int) { f.WinLevel(); }));
    const std::vector<std::string> unlocked = f.Unlocked();
    EXPECT_NE(std::find(unlocked.begin(), unlocked.end(), "Win"), unlocked.end());
    EXPECT_GT(f.Money(), 0);
}

}  // namespace
}  // namespace tools_tests
