// The daily login window over launches of the game on a profile kept on disk, at the dates of a test clock:
// it pays three times the day's money and revive tokens on a new login day only, at most once per launch,
// and a game killed right after it paid never pays the same day again.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/foundation/profile/SaveLoadController.h"
#include "game/presentation/wallet/DailyLoginWindow.h"
#include "tests/game/meta/MetaWindowFixture.h"

namespace meta_tests {
namespace {

using Type = game::MainCurencyController::CurencyType;
using engine::FromCalendar;

TEST(DailyLoginTest, ANewLoginDayPaysThreeTimesTheDaysRewardsOnce) {
    MetaWindowFixture f("wallet/DailyLoginWindow");
    const struct {
        const char* what;
        engine::DateTime now;
        bool paid;
    } launches[] = {
        {"the first launch of a profile", FromCalendar(2026, 3, 14, 9, 30), true},
        {"later the same day", FromCalendar(2026, 3, 14, 21, 0), false},
        {"the next day", FromCalendar(2026, 3, 15, 10, 0), true},
        {"a year later to the day", FromCalendar(2027, 3, 15, 10, 0), true},
        {"the clock set back", FromCalendar(2027, 3, 1, 10, 0), false},
        {"the day after the last login", FromCalendar(2027, 3, 16, 10, 0), true},
    };
    int days = 0;
    for (const auto& launch : launches) {
        SCOPED_TRACE(launch.what);
        f.Relaunch(launch.now);
        engine::GameObject* window = f.Window();
        ASSERT_EQ(window != nullptr, launch.paid);
        if (launch.paid) {
            ++days;
            EXPECT_EQ(window->FindByPath("Panel/Money/Count")->GetComponent<engine::Text>()->text(), "x75");
            EXPECT_EQ(window->FindByPath("Panel/Revives/Count")->GetComponent<engine::Text>()->text(), "x3");
            EXPECT_FALSE(window->FindByPath("Panel/WatchAd")->activeSelf());
        }
        EXPECT_EQ(f.Wallet(Type::money), days * 3 * 25);
        EXPECT_EQ(f.Wallet(Type::reviveTockens), days * 3);
    }

    // One attempt a launch: a second window of the same launch closes at once, even on a new day.
    f.Relaunch(FromCalendar(2027, 3, 20, 10, 0));
    ASSERT_NE(f.Window(), nullptr);
    f.Window()->FindByPath("Panel/Collect")->GetComponent<engine::Button>()->OnPointerClick({});
    f.driver->Step();
    EXPECT_EQ(f.Window(), nullptr) << "collected and closed";
    f.world->Instantiate(*f.content.FindTemplate("wallet/DailyLoginWindow"), f.world->Find("Windows"));
    f.driver->Step();
    EXPECT_TRUE(f.world->FindObjectsOfType<game::DailyLoginWindow>(true).empty());
    EXPECT_EQ(f.Wallet(Type::money), (days + 1) * 75);
}

TEST(DailyLoginTest, AGameKilledRightAfterTheLoginPaidKeepsTheDayAsCollected) {
    GTEST_FLAG_SET(death_test_style, "fast");  // the child plays in this process's copy, on the same files
    MetaWindowFixture f("wallet/DailyLoginWindow");
    f.Launch(FromCalendar(2026, 5, 2, 8, 0));
    f.Quit();
    EXPECT_EXIT(
        {
            f.Launch(FromCalendar(2026, 5, 3, 8, 0));  // pays, and asks for a write
            for (int i = 0; i < 10 && game::SaveLoadController::Instance->requestedSaveWrite; ++i) f.driver->Step();
            std::_Exit(f.Wallet(Type::money) == 150 ? 0 : 3);  // killed once the first write is done
        },
        ::testing::ExitedWithCode(0), "");
    f.Launch(FromCalendar(2026, 5, 3, 12, 0));
    EXPECT_EQ(f.Window(), nullptr) << "the day is collected";
    EXPECT_EQ(f.Wallet(Type::money), 150) << "two days, each paid once";
}

}  // namespace
}  // namespace meta_tests
