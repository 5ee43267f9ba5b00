// The shipped achievements after a won run of the shipped game: the unlock's popup with what it pays and
// grants, and the progress window opened from the end-of-run screen with the statistics, the wallet and the
// collection of achievements, read tile by tile.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "game/input/InputListener.h"
#include "game/meta/achievements/AchievementsController.h"
#include "game/meta/achievements/Achievment.h"
#include "game/presentation/progress/Achievement_UI_Object.h"
#include "game/presentation/progress/MainMenu_CollectionWInodw.h"
#include "game/presentation/progress/ProgressWindow.h"
#include "game/presentation/ui/GameUI_AnievementPopup.h"
#include "game/run/endofrun/GameOverScreenController.h"
#include "game/run/endofrun/RunHud.h"
#include "game/run/items/ItemHolder_SO.h"
#include "tests/game/meta/MetaRunFixture.h"

namespace meta_tests {
namespace {

// Null when the path or its Text is missing. The callers dereference the result at once, so an
// object renamed in a template has to be renamed in these paths too.
engine::Text* TextAt(engine::GameObject& root, const std::string& path) {
    engine::GameObject* o = root.FindByPath(path);
    return o ? o->GetComponent<engine::Text>() : nullptr;
}

// The false keeps the shipped achievements in the registry, so names, rewards and totals below
// come from the shipped content and change with it.
TEST(ProgressWindowTest, AWonRunShowsItsUnlockAndTheProgressWindowShowsTheProfile) {
    MetaRunFixture f(false);
    f.Launch();
    ASSERT_TRUE(f.PlayRun([&](int) { f.WinLevel(); }));
    EXPECT_EQ(f.Unlocked(), (std::vector<std::string>{"FirstVictory"}));

    const auto popups = f.world->FindObjectsOfType<game::GameUI_AnievementPopup>();
    // An assert, not an expect, because the next line indexes the list; one unlock must give
    // exactly one popup.
    ASSERT_EQ(popups.size(), 1u);
    engine::GameObject& popup = popups[0]->gameObject();
    EXPECT_EQ(TextAt(popup, "Name")->text(), "Daylight");
    EXPECT_EQ(TextAt(popup, "Description")->text(), "Win a run.");
    EXPECT_EQ(TextAt(popup, "Rewards")->text(), "+50 <sprite=3>");
    EXPECT_EQ(TextAt(popup, "Unlocks")->text(), "New items: Resonator");

    game::GameOverScreenController* screen = game::RunHud::VictoryScreen(*f.world);
    ASSERT_NE(screen, nullptr);
    // The window has to be found while it is still inactive, since the button press below is what
    // opens it.
    game::ProgressWindow* window = game::ProgressWindow::Find(*f.world);
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->gameObject().activeSelf());
    screen->gameObject().FindByPath("Panel/Progress")->GetComponent<engine::Button>()->onClick.Invoke();
    // The condition never holds, so this runs the full second; reading the tiles earlier could
    // find only some of them.
    f.RunUntil([] { return false; }, 1);  // the tiles appear one by one
    ASSERT_TRUE(window->gameObject().activeSelf());
    EXPECT_TRUE(window->GetComponent<game::InputListener>()->IsActive()) << "the window takes the input";

    engine::GameObject& panel = *window->gameObject().FindByPath("Panel");
    EXPECT_EQ(TextAt(panel, "Stats/Streak")->text(), "Wins in a row: 1");
    // Worked through: (50 + 2 x 5) x 2 = 120.
    EXPECT_EQ(TextAt(panel, "Stats/Money")->text(), "120");  // Daylight's 50, 2 x 5 a level, all doubled
    // The played time varies with the run, so the label is compared with the collector's own text
    // instead of a fixed one.
    EXPECT_EQ(TextAt(panel, "Stats/Time")->text(), game::MainStatisticsCollector::Instance->GetTimePlayed());
    EXPECT_EQ(TextAt(panel, "Achievements/Count")->text(), "1/16");
    auto tiles =
        panel.FindByPath("Achievements/Tiles")->GetComponentsInChildren<game::Achievement_UI_Object>();
    // Multisets ignore the order but keep duplicates, so an achievement tiled twice fails here,
    // where plain sets would hide it.
    std::multiset<const game::Achievment*> tiled, shown;  // one tile per visible achievement
    for (const game::Achievement_UI_Object* tile : tiles) tiled.insert(tile->achievment.Get());
    for (const game::Achievment* a :
         f.content.assets().Get<game::AchievementsController>("achievements/Registry")->GetAllAchievementsForShow())
        shown.insert(a);
    ASSERT_EQ(tiled, shown);
    for (const game::Achievement_UI_Object* tile : tiles) {
        const bool first = tile->achievment->AchievementName == "FirstVictory";
        EXPECT_EQ(tile->isUnlocked, first) << tile->achievment->AchievementName;
        // A locked tile shows its own lockedSprite, so the achievement's picture appears only on
        // the unlocked one.
        EXPECT_EQ(tile->image->sprite.Get(),
                  first ? tile->achievment->sprite.Get() : tile->lockedSprite.Get());
    }
    // The summary: Daylight grants an item (1 of 11 such achievements), 1 of 13 achievements.
    const size_t defaults = f.content.assets().Get<game::ItemHolder_SO>("pools/DefaultItems")->items.size();
    // The default items count as owned and as part of the total, so they are added on both sides:
    // with 20 defaults the text would be "21/31". Reading the pool's size keeps the test valid
    // when defaults are added.
    EXPECT_EQ(TextAt(panel, "Summary/Items")->text(), std::to_string(1 + defaults) + "/" + std::to_string(11 + defaults));
    // The halves are cut to whole numbers, 1 / 2 = 0 and 11 / 2 = 5, and 1 / 18 = 5.6% is rounded
    // to 6%.
    EXPECT_EQ(TextAt(panel, "Summary/Main")->text(), "6%");  // (1 + 0) / (13 + 5)
    // Relies on the tile order: the name expected below belongs to whichever achievement comes
    // second.
    tiles[1]->OnPointerClick({});  // selects the second tile
    EXPECT_TRUE(panel.FindByPath("Achievements/Info")->activeSelf());
    EXPECT_EQ(TextAt(panel, "Achievements/Info/Name")->text(), "Shallow Digger");
    EXPECT_EQ(TextAt(panel, "Achievements/Info/State")->text(), "Not yet unlocked");

    panel.FindByPath("Close")->GetComponent<engine::Button>()->onClick.Invoke();
    // Closing only deactivates the window, so the pointer found earlier can still be read.
    EXPECT_FALSE(window->gameObject().activeSelf());
}

TEST(ProgressWindowTest, TheSummaryCountsAnItemAsHalfAnAchievement) {
    using W = game::MainMenu_CollectionWInodw;
    // The third number, the default items, is added to both sides: 4 + 6 of 10 + 6.
    EXPECT_EQ(W::ItemsText(4, 10, 6), "10/16");
    EXPECT_EQ(W::AchievementsText(7, 20), "7/20");
    struct Case { int A, M, I, N; const char* main; };
    // The first row gives (7 + 2) / (20 + 5) = 36%. The row of zeros has a total of 0 and must
    // still give "0%". In the last, a single item halves to 0, so it adds nothing: 0 / 18.
    for (const Case& c : {Case{7, 20, 4, 10, "36%"}, {0, 0, 0, 0, "0%"}, {0, 0, 3, 3, "100%"}, {20, 20, 10, 10, "100%"},
                          {0, 13, 1, 11, "0%"}})
        EXPECT_EQ(W::MainText(c.A, c.M, c.I, c.N), c.main) << c.A << "/" << c.M << " " << c.I << "/" << c.N;
}

}  // namespace
}  // namespace meta_tests
