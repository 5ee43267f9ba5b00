// The item box window over the shipped prize table: a box is paid with item boxes, then opened; the prize
// is drawn by weight with the engine's global generator among the prizes the boxes opened allow, unlocks its
// item and is shown; the box count, the wallet and the unlocked items are kept across a restart.
#include <gtest/gtest.h>

#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/foundation/localization/MainLocalizationController.h"
#include "game/meta/achievements/AchievementsController.h"
#include "game/meta/achievements/Achievment.h"
#include "game/meta/achievements/UnlockControllerData_SO.h"
#include "game/meta/statistics/MobileStatisticsController.h"
#include "game/presentation/ui/CurrencyWidgets.h"
#include "game/presentation/wallet/ItemBoxOpenWindow.h"
#include "game/presentation/wallet/ItemUnlockedWindow_UI.h"
#include "game/run/items/Item.h"
#include "game/run/items/ItemHolder_SO.h"
#include "tests/game/meta/MetaWindowFixture.h"

namespace meta_tests {
namespace {

using Type = game::MainCurencyController::CurencyType;

// Every test starts from a window that is already launched. The helpers look the window up by path
// on each call instead of keeping a pointer, so the same helpers still serve a test after it has
// relaunched the game.
class ItemBoxTest : public ::testing::Test {
protected:
    // The fixture member is declared last in the class but is still built before this body runs,
    // so launching here is in order.
    ItemBoxTest() { f.Launch(); }

    game::ItemBoxOpenWindow& Window() const { return *f.Window()->GetComponent<game::ItemBoxOpenWindow>(); }
    std::string Text(const std::string& path) const {
        return f.Window()->FindByPath(path)->GetComponent<engine::Text>()->text();
    }
    // The click goes straight to the button whether or not it is shown, which is how a test can
    // press a hidden one. The step after it gives the game a frame before the result is read.
    void Tap(const std::string& path) const {
        f.Window()->FindByPath(path)->GetComponent<engine::Button>()->OnPointerClick({});
        f.driver->Step();
    }
    bool Shown(const std::string& path) const { return f.Window()->FindByPath(path)->activeInHierarchy(); }
    int BoxesOpened() const { return game::MobileStatisticsController::Instance->boxesOpened; }
    const game::UnlockControllerData_SO& Unlocks() const {
        return *f.content.assets().Get<game::UnlockControllerData_SO>("achievements/Unlocks");
    }
    // The prize the window will draw next from the global generator's current state (the draw's rule, by
    // hand): the first candidate at which the running sum of weights passes a number in [0, total).
    std::string NextPrize() const {
        // Candidates keep the order of the window's active list, since the running sum below
        // depends on that order. The pointers lead into that list, so they hold only while it is
        // left unchanged.
        std::vector<const game::ItemBoxOpenWindow::ItemBoxUnlockData*> candidates;
        int total = 0;
        for (const auto& entry : Window().active_ItemUnlocks)
            if (entry.minBoxesNeeded <= BoxesOpened()) {
                candidates.push_back(&entry);
                total += entry.weight;
            }
        // Drawing from a copy leaves the global generator where it was, so the window then draws
        // the same number. Any other global draw between this call and the opening would make the
        // prediction wrong.
        engine::Random copy;
        copy.SetState(engine::Random::Global().GetState());
        const int r = copy.Range(0, total);
        int sum = 0;
        // With weights 2, 3 and 5 the total is 10. A draw of 4 passes over the first sum, 2, and
        // stops at the second, 5. The comparison is strict, so a draw of 2 also goes to the second
        // prize and a weight of 0 is never chosen.
        for (const auto* c : candidates)
            if ((sum += c->weight) > r) return c->ach->id;
        // Reached with no candidates or with only zero weights. The window itself gives the first
        // prize for zero weights, so this helper does not predict that case, and its caller
        // asserts a non-empty id.
        return "";
    }

    MetaWindowFixture f{"wallet/ItemBoxWindow"};
};

// The three boxes are followed through: one is paid and opened, one is paid before the relaunch
// and opened after it, and one stays in the wallet.
TEST_F(ItemBoxTest, APaidBoxOpensToADrawnItemKeptWithTheWalletAcrossARestart) {
    f.Give(3, Type::itemBoxes);
    f.driver->Step();
    EXPECT_EQ(Text("Panel/Unlock/Price"), "1 <sprite=5>");
    EXPECT_EQ(Text("Panel/Found/Count"), "0/8");
    EXPECT_TRUE(Shown("Panel/Held"));
    EXPECT_EQ(Text("Panel/Held/Boxes/Count"), "3");

    Tap("Panel/Crate");  // not paid yet: nothing
    EXPECT_EQ(BoxesOpened(), 0);
    EXPECT_TRUE(f.world->FindObjectsOfType<game::ItemUnlockedWindow_UI>().empty());

    Tap("Panel/Unlock");
    EXPECT_EQ(f.Wallet(Type::itemBoxes), 2);
    EXPECT_FALSE(Shown("Panel/Unlock")) << "a paid box cannot be paid twice";
    Tap("Panel/Unlock");
    EXPECT_EQ(f.Wallet(Type::itemBoxes), 2);

    // Seeded just before the prediction, so that the prize is the same on every run and nothing
    // draws in between.
    engine::Random::Global().InitState(12345);
    const std::string prize = NextPrize();
    ASSERT_FALSE(prize.empty());
    // Looked up before the opening and used again after the relaunch to check that the unlock was
    // kept.
    const engine::Template* item = f.content.assets().Get<game::Achievment>(prize)->itemsToUnlock[0].Get();
    Tap("Panel/Crate");
    EXPECT_EQ(BoxesOpened(), 1);
    EXPECT_TRUE(Unlocks().IsItemUnlocked(item)) << prize;
    EXPECT_TRUE(Shown("Panel/Unlock")) << "the next box is to be paid";
    EXPECT_EQ(Text("Panel/Found/Count"), "1/8");
    const auto shown = f.world->FindObjectsOfType<game::ItemUnlockedWindow_UI>();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->itemName->text(),
              game::MainLocalizationController::GetString(game::ItemHolder_SO::ItemOf(item)->NameKey()));
    shown[0]->exitButton->OnPointerClick({});
    f.driver->Step();
    EXPECT_TRUE(f.world->FindObjectsOfType<game::ItemUnlockedWindow_UI>().empty());

    // Paid, then the game ends: the box is still paid at the next launch, and the prize is not drawn again.
    Tap("Panel/Unlock");
    f.Relaunch(engine::FromCalendar(2026, 3, 15, 9, 0));
    EXPECT_EQ(f.Wallet(Type::itemBoxes), 1);
    EXPECT_EQ(BoxesOpened(), 1);
    EXPECT_TRUE(Unlocks().IsItemUnlocked(item));
    EXPECT_FALSE(Shown("Panel/Unlock"));
    EXPECT_EQ(Text("Panel/Found/Count"), "1/8");
    // A won prize has to leave the active list, or the second box could draw it again and the
    // found count would not reach 2.
    for (const auto& entry : Window().active_ItemUnlocks) EXPECT_NE(entry.ach->id, prize);
    Tap("Panel/Crate");
    EXPECT_EQ(BoxesOpened(), 2);
    EXPECT_EQ(Text("Panel/Found/Count"), "2/8");
}

TEST_F(ItemBoxTest, PrizesAreDrawnByWeightAmongThoseTheBoxesOpenedAllow) {
    game::ItemBoxOpenWindow& window = Window();
    const auto& all = window.all_ItemUnlocks;
    ASSERT_GE(all.size(), 2u);
    // Replaces the window's prize list, then sets the window up anew before each draw so that one
    // draw cannot affect the next. A draw that returns false is not counted, so an empty map means
    // that nothing could be drawn.
    auto draws = [&](std::vector<game::ItemBoxOpenWindow::ItemBoxUnlockData> prizes, int times) {
        std::map<std::string, int> drawn;
        window.all_ItemUnlocks = prizes;
        for (int i = 0; i < times; ++i) {
            window.SetUpWindow();  // a fresh state
            game::Achievment* prize = nullptr;
            if (window.GetRandomItemAchievementWeighted(prize)) ++drawn[prize->AchievementName];
        }
        return drawn;
    };
    // The entry is copied from the window's own list, which each batch of draws replaces. This
    // works because every list but the last keeps the first two prizes in their places. After the
    // last batch only index 0 is valid. Both the weight and the box limit are overwritten, so
    // values from an earlier batch do not carry over.
    auto entry = [&](size_t i, int weight, int minBoxes) {
        auto e = all[i];
        e.weight = weight;
        e.minBoxesNeeded = minBoxes;
        return e;
    };
    // Copied as strings, since the list they come from is about to be replaced.
    const std::string a = all[0].ach->AchievementName, b = all[1].ach->AchievementName;
    std::map<std::string, int> drawn = draws({entry(0, 1, 0), entry(1, 3, 0)}, 4000);
    // Weights 1 and 3 over 4000 draws should give about 1000 and 3000. The tolerance accepts from
    // 920 to 1095 draws of the first prize, which leaves room for chance but not for an even
    // split.
    EXPECT_NEAR(static_cast<double>(drawn[b]) / drawn[a], 3.0, 0.35) << drawn[a] << " : " << drawn[b];
    EXPECT_EQ(draws({entry(0, 0, 0), entry(1, 0, 0)}, 5), (std::map<std::string, int>{{a, 5}}))
        << "no weight: the first";
    // One box short of the limit of 5. The heavier prize must be left out before the weights are
    // summed, so all 20 draws go to the other one.
    game::MobileStatisticsController::Instance->boxesOpened = 4;
    EXPECT_EQ(draws({entry(0, 5, 5), entry(1, 1, 0)}, 20), (std::map<std::string, int>{{b, 20}}))
        << "5 boxes needed, 4 opened";
    EXPECT_TRUE(draws({entry(0, 1, 5)}, 3).empty()) << "nothing within reach";
}

// The prizes are won through their achievements rather than by opening boxes, so the opened count
// is still 0 when the only box is paid.
TEST_F(ItemBoxTest, WithEveryPrizeWonABoxPaysTheFallbackAndStillCounts) {
    for (const auto& entry : Window().all_ItemUnlocks)
        entry.ach->UnlockAchivement(f.content.assets().Get<game::AchievementsController>("achievements/Registry")
                                        ->CreateAchivementArgs());
    f.Give(1, Type::itemBoxes);
    f.world->Find("Windows/Window")->SetActive(false);  // opened again: the prizes are counted anew
    f.world->Find("Windows/Window")->SetActive(true);
    EXPECT_EQ(Text("Panel/Found/Count"), "8/8");
    // Read after the achievements are unlocked, so the difference below is only what the box pays.
    const int money = f.Wallet(Type::money);
    Tap("Panel/Unlock");
    Tap("Panel/Crate");
    EXPECT_EQ(f.Wallet(Type::money), money + 100);
    EXPECT_EQ(BoxesOpened(), 1);
    EXPECT_NE(f.world->Find("Windows/Window/BoxEmergencyReward"), nullptr);
    EXPECT_TRUE(f.world->FindObjectsOfType<game::ItemUnlockedWindow_UI>().empty());
}

}  // namespace
}  // namespace meta_tests
