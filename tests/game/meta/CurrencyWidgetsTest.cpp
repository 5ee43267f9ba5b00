// The wallet's counters and the windows' choice of counters, in a scene with the window manager and a
// counter for each currency.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "game/presentation/ui/CurrencyWidgets.h"
#include "game/presentation/ui/MainMobileGameUIManager.h"
#include "tests/game/meta/MetaWindowFixture.h"

namespace meta_tests {
namespace {

using Type = game::MainCurencyController::CurencyType;
using Manager = game::MainMobileGameUIManager;

// The currency is used as an object name in the path, so it must match a counter under Windows
// exactly; the result of Find is dereferenced unchecked.
std::string Shown(const MetaWindowFixture& f, const char* currency) {
    return f.world->Find(std::string("Windows/") + currency + "/Count")->GetComponent<engine::Text>()->text();
}

TEST(CurrencyWidgetsTest, ACounterShowsItsOwnCurrencyUpToItsLimit) {
    MetaWindowFixture f("");
    f.Launch();
    // 999999 is the largest amount shown in full.
    f.Give(999999, Type::money);
    f.Give(2, Type::reviveTockens);
    EXPECT_EQ(Shown(f, "money"), "999999");
    EXPECT_EQ(Shown(f, "reviveTockens"), "2");
    EXPECT_EQ(Shown(f, "itemBoxes"), "0");
    // The wallet now holds 999999 + 1 = 1000000, which the counter shows as the limit with a plus
    // sign.
    f.Give(1, Type::money);
    EXPECT_EQ(Shown(f, "money"), "999999+");
    EXPECT_EQ(Shown(f, "reviveTockens"), "2") << "another currency's change leaves it alone";
    EXPECT_EQ(Manager::GetCurencyCounter(Type::itemBoxes)->gameObject().name, "itemBoxes");
}

TEST(CurrencyWidgetsTest, AWindowShowsOnlyItsCountersAndPutsBackTheOnesShownBefore) {
    MetaWindowFixture f("");
    f.Launch();
    // Hiding one counter first makes the restore check meaningful: closing the window must bring
    // back these two, not all three.
    Manager::HideCurencyCounter(Type::itemBoxes);
    ASSERT_EQ(Manager::GetActiveCyrencyWindowTypes(), (std::vector<Type>{Type::money, Type::reviveTockens}));

    engine::GameObject* window = f.world->CreateObject("Window", f.world->Find("Windows"));
    // The window stays inactive until currencyToOpen is filled, because activation is what swaps
    // the counters.
    window->SetActive(false);
    window->AddComponent<game::OpenCurrencyCounter>()->currencyToOpen = {Type::itemBoxes};
    window->SetActive(true);
    EXPECT_EQ(Manager::GetActiveCyrencyWindowTypes(), (std::vector<Type>{Type::itemBoxes}));
    window->SetActive(false);
    EXPECT_EQ(Manager::GetActiveCyrencyWindowTypes(), (std::vector<Type>{Type::money, Type::reviveTockens}));

    // The money counter is destroyed while listed as active; after a step, both the list and the
    // lookup by type must have dropped it, the lookup giving null.
    f.world->Destroy(f.world->Find("Windows/money"));
    f.driver->Step();
    EXPECT_EQ(Manager::GetActiveCyrencyWindowTypes(), (std::vector<Type>{Type::reviveTockens}))
        << "a destroyed counter leaves the list";
    EXPECT_EQ(Manager::GetCurencyCounter(Type::money), nullptr);
}

}  // namespace
}  // namespace meta_tests
