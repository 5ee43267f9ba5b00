// The UI with keys and a gamepad: moves go to the nearest reachable widget that way (covered and disabled
// widgets are passed over), a held move repeats, the selected widget takes its own moves (slider, open
// list), submit works the selected widget and cancel closes an open list.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/support/PresentationFixture.h"

namespace engine_tests {
namespace {

using engine::Key;

// Drives a scene of widgets with scripted keys and checks which object the event system has
// selected afterwards. Widget and Scene build the scene as JSON text, SetUp loads it into a new
// fixture for each test, and Press sends one key through a frame held and a frame released. The
// layout counts y upwards, so a larger y lies higher on the screen. The tests read the selection
// by object name, which keeps names under the canvas part of the scene's contract.
std::string Widget(const char* name, int x, int y, const char* widget, const char* extra = "") {
    return std::string(R"({"name": ")") + name + R"(", "components": [
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "position": [)" +
           std::to_string(x) + ", " + std::to_string(y) + R"(], "size": [140, 60]},
        {"type": "Image"}, {"type": ")" + widget + "\"" + extra + "}]}";
}

// On a 540 x 960 screen: a button at the top, a row of three, one covered by a panel, a disabled one, one
// at the bottom and a slider below it.
std::string Scene() {
    // Panel comes after Covered among the children, so it lies over it: the panel spans 150..390
    // by 380..480 and Covered 200..340 by 400..460, wholly inside.
    return R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [)" +
           Widget("Top", 200, 800, "Button") + "," + Widget("Left", 40, 600, "Button") + "," +
           Widget("Middle", 200, 600, "Button") + "," + Widget("Right", 360, 600, "Button") + "," +
           Widget("Covered", 200, 400, "Button") + "," +
           Widget("Disabled", 200, 300, "Button", R"(, "interactable": false)") + "," +
           Widget("Bottom", 200, 200, "Button") + "," + Widget("Slider", 200, 100, "Slider") + "," +
           R"({"name": "Panel", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0],
               "pivot": [0, 0], "position": [150, 380], "size": [240, 100]}, {"type": "Image"}]},)" +
           Widget("Toggle", 40, 20, "Toggle") + "," + Widget("Dropdown", 360, 20, "Dropdown",
                                                          R"(, "options": ["small", "large", "huge"])") +
           "]}]}";
}

class UiNavigationTest : public ::testing::Test {
protected:
    PresentationFixture f;
    int bottomClicks = 0;

    // The last Step runs one frame with the finished scene before a test selects a widget or sends
    // a key.
    void SetUp() override {
        f.Load(Scene(), nullptr, {540, 960});
        f.Find("Canvas/Bottom")->GetComponent<engine::Button>()->onClick.Add([this] { ++bottomClicks; });
        f.Step();
    }
    // Press and release get a frame each, so two calls in a row count as two presses and not as
    // one held key.
    void Press(Key key) {
        f.present->scripted->KeyDown(key);
        f.Step();
        f.present->scripted->KeyUp(key);
        f.Step();
    }
    // Gives "none" for an empty selection, so that a failed check prints a readable word.
    std::string Selected() const {
        const engine::GameObject* o = f.present->events->currentSelectedGameObject();
        return o ? o->name : "none";
    }
    void Select(const char* name) { f.present->events->SetSelectedGameObject(f.Find(std::string("Canvas/") + name)); }
};

TEST_F(UiNavigationTest, MovesGoToTheNearestReachableWidgetThatWay) {
    struct Step {
        Key key;
        const char* selected;
    };
    // The steps form one walk: each starts from the widget where the one before it ended, so
    // adding or moving a step changes those after it.
    const Step steps[] = {
        {Key::DownArrow, "Top"},  // nothing selected: the topmost widget
        {Key::DownArrow, "Middle"},       {Key::LeftArrow, "Left"},   {Key::LeftArrow, "Left"},  // nothing further
        {Key::RightArrow, "Middle"},      {Key::RightArrow, "Right"}, {Key::UpArrow, "Top"},
        {Key::GamepadDpadDown, "Middle"}, {Key::DownArrow, "Bottom"},  // past the covered and the disabled one
        {Key::DownArrow, "Slider"},       {Key::UpArrow, "Bottom"},
    };
    for (const Step& s : steps) {
        Press(s.key);
        EXPECT_EQ(Selected(), s.selected) << engine::KeyName(s.key);
    }
}

TEST_F(UiNavigationTest, AHeldMoveRepeatsAfterAPause) {
    Select("Top");
    f.present->scripted->KeyDown(Key::DownArrow);
    f.Step();
    EXPECT_EQ(Selected(), "Middle");
    // The first repeat is expected between 0.35 and 0.45 seconds after the press, and the next
    // within a further 0.13.
    f.driver->RunFor(0.35);
    EXPECT_EQ(Selected(), "Middle");
    f.driver->RunFor(0.1);
    EXPECT_EQ(Selected(), "Bottom");
    f.driver->RunFor(0.13);
    EXPECT_EQ(Selected(), "Slider");
    f.present->scripted->KeyUp(Key::DownArrow);
    f.driver->RunFor(0.5);
    // Toggle and Dropdown lie below the slider, so a repeat that outlived the key would still have
    // widgets to move to.
    EXPECT_EQ(Selected(), "Slider");
}

TEST_F(UiNavigationTest, SubmitAndTheWidgetsOwnMovesWorkTheSelectedWidget) {
    Select("Bottom");
    Press(Key::Return);
    Press(Key::GamepadSouth);
    EXPECT_EQ(bottomClicks, 2);

    auto* slider = f.Find("Canvas/Slider")->GetComponent<engine::Slider>();
    Select("Slider");
    Press(Key::RightArrow);
    Press(Key::RightArrow);
    // One move changes the value by a tenth: two to the right give 0.2, and one back gives 0.1.
    EXPECT_NEAR(slider->value(), 0.2f, 1e-5f);
    Press(Key::LeftArrow);
    EXPECT_NEAR(slider->value(), 0.1f, 1e-5f);
    EXPECT_EQ(Selected(), "Slider");

    auto* toggle = f.Find("Canvas/Toggle")->GetComponent<engine::Toggle>();
    Select("Toggle");
    Press(Key::Return);
    EXPECT_FALSE(toggle->isOn());

    auto* dropdown = f.Find("Canvas/Dropdown")->GetComponent<engine::Dropdown>();
    Select("Dropdown");
    Press(Key::Return);
    // The arrows below move the highlight just while the list is open, so the test stops here if
    // it is not.
    ASSERT_TRUE(dropdown->isExpanded());
    Press(Key::DownArrow);
    Press(Key::DownArrow);
    Press(Key::DownArrow);  // stays on the last option
    Press(Key::UpArrow);
    // The highlight goes from 0 to 1, to 2, stays at 2, and comes back to 1.
    EXPECT_EQ(dropdown->highlighted(), 1);
    EXPECT_EQ(Selected(), "Dropdown") << "the open list keeps the selection";
    Press(Key::Return);
    EXPECT_FALSE(dropdown->isExpanded());
    EXPECT_EQ(dropdown->value(), 1);

    Press(Key::Return);
    Press(Key::DownArrow);
    // Cancelling drops the highlight moved to option 2 and leaves the value at 1; the result tells
    // whether there was something to cancel.
    EXPECT_TRUE(f.present->events->SendCancel());
    EXPECT_FALSE(dropdown->isExpanded());
    EXPECT_EQ(dropdown->value(), 1);
    EXPECT_FALSE(f.present->events->SendCancel()) << "nothing left to cancel";
}

}  // namespace
}  // namespace engine_tests
