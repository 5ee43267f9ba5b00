// The shipped main menu's screens: the screen stack, and the menu worked with keys, a gamepad, the back
// action and the mouse.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Dropdown.h"
#include "engine/ui/Toggle.h"
#include "game/input/InputManager_SO.h"
#include "game/meta/statistics/MobileStatisticsController.h"
#include "game/presentation/menu/MainMenuUIController.h"
#include "tests/game/presentation/menu/MenuFixture.h"

namespace presentation_tests {
namespace {

using engine::Key;
using game::UIElements;

// Checks how the main menu moves between screens, from direct calls on its controller up to keys,
// gamepad and mouse. Every test starts on a freshly launched main screen and reads the result
// through the fixture's screen name and selected path, or from the active flags of scene objects.
// Tests that leave the menu scene or check stored settings relaunch the game, which replaces the
// scene's objects, so pointers into the old scene must not be used after that.
class MenuScreensTest : public testing::Test {
protected:
    MenuScreensTest() { f.Launch(); }
    MenuFixture f;
};

TEST_F(MenuScreensTest, TheStackShowsOneScreenAndBackReturnsThroughWhatWasShown) {
    std::vector<UIElements> announced;
    engine::GameObject* listener = f.world->CreateObject("Listener");
    // Registered after the launch, so the opening of the first screen is not recorded and the list
    // starts empty. The callback writes to a local vector by reference, which is why the listener
    // is destroyed at the end of the test.
    game::MainMenuUIController::UIGroupChanged.Add(*listener, [&](UIElements e) { announced.push_back(e); });
    game::MainMenuUIController& menu = f.Menu();
    EXPECT_EQ(f.Screen(), "MainMenu");

    // Going back with an empty stack must change nothing and, as the empty list below shows,
    // announce nothing.
    menu.GoBack();  // nothing before the first screen
    EXPECT_EQ(f.Screen(), "MainMenu");
    menu.TryActivateElement(UIElements::None);
    menu.TryActivateElement(UIElements::Shop);  // no screen of the menu
    EXPECT_EQ(f.Screen(), "MainMenu");
    EXPECT_TRUE(announced.empty());

    menu.TryActivateElement(UIElements::Options);
    menu.TryActivateElement(UIElements::Options);  // already shown: not pushed a second time
    menu.TryActivateElement(UIElements::Options_Gameplay);
    // Three calls give two entries: the repeated request for Options is not announced.
    EXPECT_EQ(announced, (std::vector<UIElements>{UIElements::Options, UIElements::Options_Gameplay}));
    // Opening a deeper screen hides the earlier ones instead of drawing over them, so only the
    // last of the three is active.
    EXPECT_FALSE(f.Find("Menu/Main")->activeSelf());
    EXPECT_FALSE(f.Find("Menu/Options")->activeSelf());
    EXPECT_TRUE(f.Find("Menu/Gameplay")->activeSelf());
    menu.GoBack();
    EXPECT_EQ(f.Screen(), "Options");
    menu.GoBack();
    EXPECT_EQ(f.Screen(), "MainMenu");
    EXPECT_TRUE(f.Find("Menu/Main")->activeSelf());
    // Going back is announced too, with the screen that is shown again.
    EXPECT_EQ(announced.back(), UIElements::MainMenu);
    // Two screens were opened and two steps taken back, so the stack is empty again. An entry left
    // by the repeated Options request would show up here.
    EXPECT_TRUE(menu.previouslyOpen.empty());
    f.world->Destroy(listener);
}

TEST_F(MenuScreensTest, KeysAGamepadAndTheBackActionWorkEveryScreen) {
    struct Step {
        Key key;
        const char* screen;    // shown after the press
        const char* selected;  // selected after it
    };
    // One continuous session: each row starts from the screen and selection the row before left.
    // Inserting or removing a row therefore shifts what the later ones must expect. The same
    // screen can come back with a different selection depending on the device, as "none" after
    // Escape and NewRun after the gamepad's east button.
    const Step steps[] = {
        // Keys: the first move selects the topmost control that can be used (continue has no saved run).
        {Key::DownArrow, "MainMenu", "Main/Buttons/NewRun"},
        {Key::DownArrow, "MainMenu", "Main/Buttons/TimedRuns"},
        {Key::DownArrow, "MainMenu", "Main/Buttons/Challenges"},
        {Key::DownArrow, "MainMenu", "Main/Buttons/Progress"},
        {Key::DownArrow, "MainMenu", "Main/Buttons/ItemBoxes"},
        {Key::DownArrow, "MainMenu", "Main/Buttons/Options"},
        {Key::Return, "Options", "none"},  // a new screen: the next move selects its topmost control
        {Key::DownArrow, "Options", "Options/Sound"},
        {Key::DownArrow, "Options", "Options/Music"},
        {Key::DownArrow, "Options", "Options/FullScreen"},
        {Key::Escape, "MainMenu", "none"},  // back
        {Key::UpArrow, "MainMenu", "Main/Buttons/NewRun"},
        {Key::Return, "StartRun", "none"},
        // A gamepad: the front panel selects its control; the cross moves, south presses, east goes back.
        {Key::GamepadDpadDown, "StartRun", "StartRun/Normal"},
        {Key::GamepadDpadDown, "StartRun", "StartRun/Long"},
        {Key::GamepadDpadDown, "StartRun", "StartRun/Tutorial"},
        {Key::GamepadDpadRight, "StartRun", "StartRun/Practice"},
        {Key::GamepadDpadDown, "StartRun", "StartRun/Back"},
        {Key::GamepadSouth, "MainMenu", "Main/Buttons/NewRun"},
        {Key::GamepadDpadDown, "MainMenu", "Main/Buttons/TimedRuns"},
        {Key::GamepadDpadDown, "MainMenu", "Main/Buttons/Challenges"},
        {Key::GamepadSouth, "Challenges", "Challenges/Tiles/Blind"},  // the list selects its first tile
        {Key::GamepadEast, "MainMenu", "Main/Buttons/NewRun"},
        {Key::GamepadDpadDown, "MainMenu", "Main/Buttons/TimedRuns"},
        {Key::GamepadDpadDown, "MainMenu", "Main/Buttons/Challenges"},
        {Key::GamepadDpadDown, "MainMenu", "Main/Buttons/Progress"},
        {Key::GamepadSouth, "MainMenu", "Progress/Panel/Close"},  // a window over the screen takes the pad
        {Key::GamepadEast, "MainMenu", "Main/Buttons/NewRun"},     // the back action closes only it
        {Key::GamepadDpadDown, "MainMenu", "Main/Buttons/TimedRuns"},
        {Key::GamepadDpadDown, "MainMenu", "Main/Buttons/Challenges"},
        {Key::GamepadDpadDown, "MainMenu", "Main/Buttons/Progress"},
        {Key::GamepadDpadDown, "MainMenu", "Main/Buttons/ItemBoxes"},
        {Key::GamepadDpadDown, "MainMenu", "Main/Buttons/Options"},
        {Key::GamepadSouth, "Options", "Options/Sound"},
        {Key::GamepadEast, "MainMenu", "Main/Buttons/NewRun"},
        {Key::GamepadEast, "MainMenu", "Main/Buttons/NewRun"},  // back on the first screen does nothing
    };
    for (const Step& s : steps) {
        // Press() already runs the frames for key down and key up; the frames below come on top of
        // them.
        f.Press(s.key);
        f.Frames(2);  // a selection request is carried out on a later frame
        EXPECT_EQ(f.Screen(), s.screen) << engine::KeyName(s.key);
        EXPECT_EQ(f.Selected(), s.selected) << engine::KeyName(s.key);
    }
}

TEST_F(MenuScreensTest, TheBackActionClosesAnOpenListBeforeItsScreen) {
    f.Click("Menu/Main/Buttons/Options");
    ASSERT_EQ(f.Screen(), "Options");
    f.Click("Menu/Options/Language");
    // The component is fetched once and stays usable to the end, since this test never leaves the
    // menu scene.
    auto* list = f.Find("Menu/Options/Language")->GetComponent<engine::Dropdown>();
    ASSERT_TRUE(list->isExpanded());
    // The first back action is used up by the open list, so the screen must still be Options; only
    // the second one reaches the screen stack.
    f.Press(Key::Escape);
    EXPECT_FALSE(list->isExpanded());
    EXPECT_EQ(f.Screen(), "Options");
    f.Press(Key::Escape);
    EXPECT_EQ(f.Screen(), "MainMenu");
}

TEST_F(MenuScreensTest, TheMouseOpensAScreenAndItsBackButtonReturns) {
    f.Click("Menu/Main/Buttons/NewRun");
    EXPECT_EQ(f.Screen(), "StartRun");
    // These two lie outside the main screen's own object, so they are checked apart from it: they
    // go away with the run choice and the tagline must return with the main screen.
    EXPECT_FALSE(f.Find("Menu/Title")->activeSelf()) << "the run choice has a heading of its own";
    EXPECT_FALSE(f.Find("Menu/Tagline")->activeSelf());
    f.Click("Menu/StartRun/Back");
    EXPECT_EQ(f.Screen(), "MainMenu");
    EXPECT_TRUE(f.Find("Menu/Tagline")->activeSelf());
}

// The run choice also leads to the tutorial and to practice, each its own scene.
TEST_F(MenuScreensTest, TheRunChoiceOpensTheTutorialAndPractice) {
    for (const char* scene : {"Tutorial", "Practice"}) {
        SCOPED_TRACE(scene);
        f.Click("Menu/Main/Buttons/NewRun");
        ASSERT_EQ(f.Screen(), "StartRun");
        f.Click(std::string("Menu/StartRun/") + scene);
        // The scene change takes several frames, so the test runs until the new scene is active; a
        // start that never happens makes this return false.
        EXPECT_TRUE(f.driver->RunUntil([&] { return f.SceneName() == scene; }, 10));
        // The tutorial and practice scenes have no menu to click, so the game is started again to
        // give the next round its main screen.
        f.Relaunch();
    }
}

TEST_F(MenuScreensTest, TheProgressWindowOpensOverTheMainScreenAndTheBackActionClosesOnlyIt) {
    // Find() also returns inactive objects, so the window can be held before it is first opened.
    // The same pointer serves through both openings, as the window is shown and hidden rather than
    // created anew.
    engine::GameObject* window = f.Find("Menu/Progress");
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->activeSelf());
    f.Click("Menu/Main/Buttons/Progress");
    EXPECT_TRUE(window->activeSelf());
    // Unlike the check of the window's own flag, this one also requires every parent of the
    // statistics to be active, so they are really on display.
    EXPECT_TRUE(f.Find("Menu/Progress/Panel/Stats")->activeInHierarchy());
    // The main screen has controls of its own below the window; the selection landing on Close
    // shows that the pad no longer reaches them.
    f.Press(Key::GamepadDpadDown);
    f.Frames(2);
    EXPECT_EQ(f.Selected(), "Progress/Panel/Close") << "a gamepad finds the window's close button";
    f.Press(Key::Escape);
    EXPECT_FALSE(window->activeSelf());
    EXPECT_EQ(f.Screen(), "MainMenu") << "the screen under the window stays";
    EXPECT_TRUE(f.Find("Menu/Main")->activeSelf());
    // Opens the window a second time, which also shows that closing it by the back action left it
    // usable, and then closes it by its own button.
    f.Click("Menu/Main/Buttons/Progress");
    f.Click("Menu/Progress/Panel/Close");
    EXPECT_FALSE(window->activeSelf());
}

TEST_F(MenuScreensTest, TheQuickUseSwitchSetsTheProfilesSingleTapModeForLaterStartsToo) {
    // Looks the toggle up at each call, because the relaunch below destroys the scene and a stored
    // pointer would refer to the old one.
    auto quickUse = [this] { return f.Find("Menu/Gameplay/QuickUse")->GetComponent<engine::Toggle>(); };
    EXPECT_FALSE(game::MobileStatisticsController::Instance->IsSingleTapMode());
    f.Click("Menu/Main/Buttons/Options");
    f.Click("Menu/Options/Gameplay");
    ASSERT_EQ(f.Screen(), "Options_Gameplay");
    // The switch must agree with the profile before it is touched; otherwise the click below could
    // turn the mode the wrong way.
    EXPECT_FALSE(quickUse()->isOn());
    f.Click("Menu/Gameplay/QuickUse");
    EXPECT_TRUE(game::MobileStatisticsController::Instance->IsSingleTapMode());
    f.Relaunch();
    // Checked before any screen is opened, so the value comes from the stored profile and not from
    // the options screen writing it back.
    EXPECT_TRUE(game::MobileStatisticsController::Instance->IsSingleTapMode());
    f.Click("Menu/Main/Buttons/Options");
    f.Click("Menu/Options/Gameplay");
    // The profile value was checked above; this covers the other direction, the switch taking its
    // position from the profile.
    EXPECT_TRUE(quickUse()->isOn());
}

}  // namespace
}  // namespace presentation_tests
