// Input: scripted touches and mouse events give the phases and positions the game reads; keys count once per
// press; named actions from the key mapping raise their callbacks once per press.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/InputActions.h"
#include "tests/engine/support/PresentationFixture.h"

namespace engine_tests {
namespace {

using engine::TouchPhase;

class InputTest : public ::testing::Test {
protected:
    PresentationFixture f;
    engine::ScriptedInput* in = nullptr;
    engine::Input* input = nullptr;
    void SetUp() override {
        f.Load(R"({"objects": []})");
        in = f.present->scripted.get();
        input = f.present->input;
    }
    const engine::Touch& Touch(int i) const { return input->GetTouch(i); }
};

TEST_F(InputTest, TouchGoesThroughItsPhasesWithPositionAndMovement) {
    in->TouchDown(9001, {100, 200});
    f.Step();
    ASSERT_EQ(input->touchCount(), 1);
    EXPECT_EQ(Touch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Touch(0).fingerId, 0);
    EXPECT_EQ(Touch(0).position, (engine::Vec2{100, 200}));
    f.Step();
    EXPECT_EQ(Touch(0).phase, TouchPhase::Stationary);
    in->TouchMove(9001, {104, 203});
    in->TouchMove(9001, {110, 190});  // two moves in one frame add up
    f.Step();
    EXPECT_EQ(Touch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Touch(0).deltaPosition, (engine::Vec2{10, -10}));
    EXPECT_EQ(Touch(0).position, (engine::Vec2{110, 190}));
    in->TouchUp(9001, {111, 190});
    f.Step();
    EXPECT_EQ(Touch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Touch(0).deltaPosition, (engine::Vec2{1, 0}));
    f.Step();
    EXPECT_EQ(input->touchCount(), 0);
}

TEST_F(InputTest, FingersTakeTheLowestFreeIdAndATapWithinAFrameStillBegins) {
    in->TouchDown(50, {10, 10});
    in->TouchDown(60, {300, 10});
    f.Step();
    ASSERT_EQ(input->touchCount(), 2);
    EXPECT_EQ(Touch(0).fingerId, 0);
    EXPECT_EQ(Touch(1).fingerId, 1);
    in->TouchUp(50, {10, 10});
    f.Step();
    f.Step();
    in->TouchDown(70, {20, 20});
    f.Step();
    ASSERT_EQ(input->touchCount(), 2);
    EXPECT_EQ(Touch(1).fingerId, 0);  // the freed id
    EXPECT_EQ(Touch(1).phase, TouchPhase::Began);

    // Down and up between two frames: seen as began, then ended in the next frame.
    in->TouchDown(80, {5, 5});
    in->TouchUp(80, {5, 5});
    f.Step();
    EXPECT_EQ(input->touches().back().phase, TouchPhase::Began);
    f.Step();
    EXPECT_EQ(input->touches().back().phase, TouchPhase::Ended);
}

TEST_F(InputTest, MouseGivesButtonsWheelAndActsAsAFingerOnADesktop) {
    in->MouseMove({40, 50});
    in->MouseDown({40, 50});
    in->Wheel({0, 2});
    f.Step();
    EXPECT_EQ(input->mousePosition(), (engine::Vec2{40, 50}));
    EXPECT_TRUE(input->GetMouseButtonDown(0));
    EXPECT_TRUE(input->GetMouseButton(0));
    EXPECT_EQ(input->mouseScrollDelta(), (engine::Vec2{0, 2}));
    ASSERT_EQ(input->touchCount(), 1);
    EXPECT_TRUE(Touch(0).fromMouse);
    EXPECT_EQ(Touch(0).phase, TouchPhase::Began);
    in->MouseMove({60, 50});
    f.Step();
    EXPECT_FALSE(input->GetMouseButtonDown(0));
    EXPECT_EQ(input->mouseScrollDelta(), (engine::Vec2{}));
    EXPECT_EQ(Touch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Touch(0).deltaPosition, (engine::Vec2{20, 0}));
    in->MouseUp({60, 50});
    in->MouseDown({60, 50}, 1);
    f.Step();
    EXPECT_TRUE(input->GetMouseButtonUp(0));
    EXPECT_TRUE(input->GetMouseButtonDown(1));
    EXPECT_EQ(Touch(0).phase, TouchPhase::Ended);  // the right button is no finger

    input->mouseAsTouch = false;
    in->MouseDown({1, 1});
    f.Step();
    f.Step();
    EXPECT_EQ(input->touchCount(), 0);
}

TEST_F(InputTest, KeysArePressedOnceAndHeldUntilReleased) {
    in->KeyDown(engine::Key::Space);
    f.Step();
    EXPECT_TRUE(input->GetKeyDown(engine::Key::Space));
    EXPECT_TRUE(input->GetKey(engine::Key::Space));
    EXPECT_TRUE(input->anyKeyDown());
    in->KeyDown(engine::Key::Space);  // a repeat while held
    f.Step();
    EXPECT_FALSE(input->GetKeyDown(engine::Key::Space));
    EXPECT_TRUE(input->GetKey(engine::Key::Space));
    in->KeyUp(engine::Key::Space);
    f.Step();
    EXPECT_TRUE(input->GetKeyUp(engine::Key::Space));
    EXPECT_FALSE(input->GetKey(engine::Key::Space));
}

TEST_F(InputTest, LosingTheFocusReleasesWhatIsHeldSoTheNextPressIsHeard) {
    in->MouseDown({10, 10});
    in->MouseDown({10, 10}, 2);
    in->KeyDown(engine::Key::Space);
    in->TouchDown(7, {30, 30});
    f.Step();
    f.Step();
    in->FocusLost();  // the releases happen in another window and never arrive
    f.Step();
    for (int button : {0, 2}) {
        EXPECT_TRUE(input->GetMouseButtonUp(button)) << button;
        EXPECT_FALSE(input->GetMouseButton(button)) << button;
    }
    EXPECT_FALSE(input->GetMouseButtonUp(1)) << "never held";
    EXPECT_TRUE(input->GetKeyUp(engine::Key::Space));
    EXPECT_FALSE(input->GetKey(engine::Key::Space));
    ASSERT_EQ(input->touchCount(), 2);
    for (int i = 0; i < 2; ++i) EXPECT_EQ(Touch(i).phase, TouchPhase::Canceled) << i;
    in->MouseUp({10, 10});  // a late release of what was already let go changes nothing
    in->MouseDown({12, 12}, 2);
    in->KeyDown(engine::Key::Space);
    f.Step();
    EXPECT_FALSE(input->GetMouseButtonUp(0));
    EXPECT_TRUE(input->GetMouseButtonDown(2));
    EXPECT_TRUE(input->GetKeyDown(engine::Key::Space));
    EXPECT_EQ(input->touchCount(), 0);
}

TEST_F(InputTest, MappedKeyRaisesItsActionOncePerPress) {
    int cancels = 0, pages = 0;
    f.present->actions->ButtonJustPressed("UICancel").Add([&] { ++cancels; });
    f.present->actions->ButtonJustPressed("Next_Page").Add([&] { ++pages; });
    in->KeyDown(engine::Key::Escape);
    f.Step();
    EXPECT_EQ(cancels, 1);
    EXPECT_TRUE(f.present->actions->GetButtonDown("UICancel"));
    in->KeyDown(engine::Key::Escape);     // repeat
    in->KeyDown(engine::Key::Backspace);  // the action's other key while it is held
    f.Step(5);
    EXPECT_EQ(cancels, 1);
    EXPECT_TRUE(f.present->actions->GetButton("UICancel"));
    EXPECT_FALSE(f.present->actions->GetButtonDown("UICancel"));
    in->KeyUp(engine::Key::Escape);
    in->KeyUp(engine::Key::Backspace);
    f.Step();
    in->KeyDown(engine::Key::Backspace);
    in->KeyUp(engine::Key::Backspace);  // pressed and released between two frames still counts
    f.Step();
    EXPECT_EQ(cancels, 2);
    EXPECT_EQ(pages, 0);
    in->KeyDown(engine::Key::RightArrow);
    f.Step();
    EXPECT_EQ(pages, 1);
}

TEST_F(InputTest, TheLastDeviceUsedFollowsKeysMouseTouchAndGamepad) {
    using D = engine::InputDevice;
    EXPECT_EQ(input->lastDevice(), D::KeyboardMouse);
    in->KeyDown(engine::Key::GamepadSouth);
    f.Step();
    EXPECT_EQ(input->lastDevice(), D::Gamepad);
    EXPECT_TRUE(input->GetKeyDown(engine::Key::GamepadSouth));
    EXPECT_TRUE(engine::IsGamepadKey(engine::Key::GamepadStickRight));
    EXPECT_FALSE(engine::IsGamepadKey(engine::Key::Print));
    in->KeyUp(engine::Key::GamepadSouth);  // a release is no use of the device
    in->TouchDown(4, {10, 10});
    f.Step();
    EXPECT_EQ(input->lastDevice(), D::Touch);
    in->MouseMove({20, 20});
    f.Step();
    EXPECT_EQ(input->lastDevice(), D::KeyboardMouse);
    in->KeyDown(engine::Key::GamepadDpadUp);
    in->KeyDown(engine::Key::A);
    f.Step();
    EXPECT_EQ(input->lastDevice(), D::KeyboardMouse) << "the latest event wins";
}

// One action on a key, a mouse button and a gamepad button: each presses it; a second binding held with the
// first presses nothing more; only the mouse's press says that it aims at the pointer.
TEST_F(InputTest, AnActionIsPressedByItsKeyMouseButtonAndGamepadButton) {
    engine::InputActions& actions = *f.present->actions;
    int presses = 0;
    actions.ButtonJustPressed("Alt").Add([&] { ++presses; });
    in->MouseDown({40, 50}, 1);
    f.Step();
    EXPECT_EQ(presses, 1);
    EXPECT_TRUE(actions.GetButtonDownByMouse("Alt"));
    EXPECT_EQ(input->touchCount(), 0) << "only the left button is a finger";
    in->KeyDown(engine::Key::GamepadNorth);  // while the mouse button is still held
    f.Step();
    EXPECT_EQ(presses, 1);
    in->MouseUp({40, 50}, 1);
    in->KeyUp(engine::Key::GamepadNorth);
    f.Step();
    in->KeyDown(engine::Key::GamepadNorth);
    f.Step();
    EXPECT_EQ(presses, 2);
    EXPECT_FALSE(actions.GetButtonDownByMouse("Alt"));
    EXPECT_TRUE(input->GetKey(engine::Key::GamepadNorth));
    in->FocusLost();  // a release lost with the focus: the next press is heard
    f.Step();
    EXPECT_FALSE(input->GetKey(engine::Key::GamepadNorth));
    in->KeyDown(engine::Key::F);
    f.Step();
    EXPECT_EQ(presses, 3);
    EXPECT_FALSE(actions.GetButtonDownByMouse("Alt"));
}

TEST(InputActionMapTest, ContentNamesKeysAndReportsBadOnes) {
    testing_support::TempFolder folder;
    folder.Write("project.json", R"({"bootScene": "Boot"})");
    folder.Write("scenes/Boot.json", R"({"objects": []})");
    folder.Write("assets/input.json", R"({"type": "InputActionMap", "id": "input/Actions", "actions": [
        {"name": "Accept", "keys": ["Return", "Enterr"]}, {"name": "Accept", "keys": []},
        {"name": "Alt", "mouseButtons": [3], "keys": ["GamepadZ"]}]})");
    engine::Content content(folder.path());
    const engine::ContentProblems& problems = content.Load();
    EXPECT_TRUE(problems.Mentions({"actions[0].keys[1]", "unknown value \"Enterr\""})) << problems.ToString();
    EXPECT_TRUE(problems.Mentions({"actions[1].name", "named twice"})) << problems.ToString();
    EXPECT_TRUE(problems.Mentions({"actions[1]", "at least one key or mouse button"})) << problems.ToString();
    EXPECT_TRUE(problems.Mentions({"actions[2].mouseButtons", "0 (left), 1 (right) or 2 (middle)"}))
        << problems.ToString();
    EXPECT_TRUE(problems.Mentions({"actions[2].keys[0]", "unknown value \"GamepadZ\""})) << problems.ToString();
}

}  // namespace
}  // namespace engine_tests
