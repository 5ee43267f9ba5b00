// Menus without the pointer: the selection queue, the stack of navigation panels, the back action, the menu
// actions' static events and the input hints.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "game/foundation/options/GamePlayOptions.h"
#include "game/input/InputManager_SO.h"
#include "game/presentation/navigation/Input_Image.h"
#include "game/presentation/navigation/Menu_Navigation_Element.h"
#include "game/presentation/navigation/UI_InputReader.h"
#include "game/presentation/navigation/UI_Input_Manager.h"
#include "tests/game/presentation/PresentationWorld.h"

namespace presentation_tests {
namespace {

using game::InputManager_SO;
using game::UI_Input_Manager;

// Builds a small menu world from JSON text, with two panels and three input hints, and drives it
// by frames and scripted keys. An opened panel joins the navigation list and, for a gamepad,
// queues a request to select its first button; the manager works through that queue one action a
// frame, so tests run frames before reading the selection. The routing asset's control type is
// shared state: it decides whether panels ask for the selection and which sprite a hint shows. Key
// presses pass through the action map to the readers, ending in a back button's click or a static
// event.
const char* kAssets = R"([
  {"type": "InputManager_SO", "id": "input/InputManager", "curentControlType": "gamepad"},
  {"type": "InputActionMap", "id": "input/Actions", "actions": [
    {"name": "UICancel", "keys": ["Escape"]}, {"name": "Next_Page", "keys": ["E"]},
    {"name": "Prev_Page", "keys": ["Q"]}, {"name": "Next_Chapter", "keys": ["PageDown"]},
    {"name": "Prev_Chapter", "keys": ["PageUp"]}]},
  {"type": "Sprite", "id": "hint/Key", "image": ""}, {"type": "Sprite", "id": "hint/Pad", "image": ""},
  {"type": "Input_Image_Data_SO", "id": "hint/Back", "holders": [
    {"controlType": "keyboardMouse", "Sprite": "hint/Key"}, {"controlType": "gamepad", "Sprite": "hint/Pad"}]},
  {"type": "Input_Image_Data_SO", "id": "hint/PadOnly", "holders": [{"controlType": "gamepad", "Sprite": "hint/Pad"}]}
])";

std::string Button(const std::string& name) {
    // Returns one object with no trailing comma; callers put the separators in themselves.
    return R"({"name": ")" + name +
           R"(", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"}]})";
}

// A panel with two buttons and a back button.
std::string Panel(const std::string& name, bool active) {
    // The back button is named by its full path, so Panel("Main", true) refers to
    // "Canvas/Main/Back" and the panel must sit directly under Canvas. The order of the children
    // matters as well: the tests expect "First" to be the button selected.
    return R"({"name": ")" + name + R"(", "active": )" + (active ? "true" : "false") +
           R"(, "components": [{"type": "RectTransform"}, {"type": "Menu_Navigation_Element", "backButton": "Canvas/)" +
           name + R"(/Back"}], "children": [)" + Button("First") + ", " + Button("Second") + ", " +
           Button("Back") + "]}";
}

std::string Hint(const std::string& name, const std::string& fields) {
    // The component sits on the parent and points at the child Image, which is the object that
    // gets shown or hidden. The extra fields are pasted in as they are, so they must be valid JSON
    // pairs without a comma at the end.
    return R"({"name": ")" + name + R"(", "components": [{"type": "Input_Image", "gm": "Canvas/)" + name +
           R"(/Image", )" + fields +
           R"(}], "children": [{"name": "Image", "components": [{"type": "RectTransform"}, {"type": "Image"}]}]})";
}

class NavigationTest : public testing::Test {
protected:
    // The assets are registered first, because the action map, the routing asset and the scene's
    // hints are all found by id. The control type starts as gamepad and only Main starts active,
    // so after the two frames Main's first button is selected.
    NavigationTest() {
        w.Assets(kAssets);
        w.present->actions->SetMap(w.content->assets().Get<engine::InputActionMap>("input/Actions"));
        routing = w.content->assets().Get<InputManager_SO>("input/InputManager");
        w.Scene("Menu", std::string(R"({"objects": [
          {"name": "Profile", "components": [{"type": "SaveLoadController"}],
           "children": [{"name": "GamePlay", "components": [{"type": "GamePlayOptions"}]}]},
          {"name": "UI", "components": [{"type": "UI_Input_Manager"}, {"type": "UI_InputReader"}]},
          {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [)") +
                            Panel("Main", true) + ", " + Panel("Options", false) + ", " +
                            Hint("HintBack", R"("data": "hint/Back")") + ", " +
                            Hint("HintAlways", R"("data": "hint/Back", "ignoreHideInputSetting": true)") +
                            ", " + Hint("HintPadOnly", R"("data": "hint/PadOnly", "justHideIfNotCurent": true,
                                    "ignoreHideInputSetting": true)") +
                            "]}]}");
        w.Load("Menu");
        w.Frames(2);
        for (const char* panel : {"Canvas/Main", "Canvas/Options"}) {
            auto* back = w.Find(std::string(panel) + "/Back")->GetComponent<engine::Button>();
            engine::GameObject* object = w.Find(panel);
            // The listener records the click and closes the panel, as a real menu would. Without
            // the closing, a second back press would meet the same panel in front again.
            back->onClick.Add(*back, [this, object, panel] {
                clicks.push_back(panel);
                object->SetActive(false);
            });
        }
    }

    // The parent's name is included because both panels have buttons of the same names, as in
    // "Main/First" and "Options/First".
    std::string Selected() const {
        const engine::GameObject* o = w.present->events->currentSelectedGameObject();
        if (!o) return "none";
        return (o->parent() ? o->parent()->name + "/" : "") + o->name;
    }
    void Open(const std::string& panel, bool open) { w.Find("Canvas/" + panel)->SetActive(open); }
    // Press and release each get a frame, so the reader sees both and the same key can be pressed
    // again afterwards.
    void Press(engine::Key key) {
        w.present->scripted->KeyDown(key);
        w.Frames(1);
        w.present->scripted->KeyUp(key);
        w.Frames(1);
    }

    PresentationWorld w;
    InputManager_SO* routing = nullptr;
    std::vector<std::string> clicks;
};

TEST_F(NavigationTest, SelectionRequestsRunOneAFrameHighestPriorityFirstAndAFailedOneIsTriedAgain) {
    // A queue action that logs each attempt and fails a set number of times. The log pointer leads
    // to a local of the test, so the queue has to be empty before the test returns.
    struct Mark : game::UI_Action {
        std::vector<std::string>* log;
        std::string name;
        int failures;
        bool Action(UI_Input_Manager&) override {
            log->push_back(name);
            // With failures at 1 the first call returns false and lowers it to 0, and the second
            // returns true. With 0 the first call succeeds.
            return failures-- <= 0;
        }
        std::string DebugData() const override { return "Mark: " + name; }
    };
    routing->curentControlType = InputManager_SO::ControlType::keyboardMouse;  // no panel asks to select
    std::vector<std::string> log;
    auto mark = [&](const std::string& name, int priority, int failures) {
        auto m = std::make_unique<Mark>();
        m->log = &log, m->name = name, m->failures = failures, m->priority = priority;
        // Pushed straight into the queue, past the request function and its sorting, so "late"
        // stands ahead of "urgent" until the next request sorts them.
        UI_Input_Manager::instance->action_queue.push_back(std::move(m));
    };
    // Both requests are made in the same frame, yet they take effect one frame apart and in the
    // order asked.
    UI_Input_Manager::Request_SetSelectable(w.Find("Canvas/Main/Second"));
    UI_Input_Manager::Request_SetSelectable(w.Find("Canvas/Main/Back"));
    w.Frames(1);
    EXPECT_EQ(Selected(), "Main/Second");
    w.Frames(1);
    EXPECT_EQ(Selected(), "Main/Back");

    mark("late", -20, 0);
    mark("urgent", 5, 1);  // fails once, then is done
    UI_Input_Manager::Request_SetSelectable(
        nullptr);  // sorting puts "urgent" first and keeps the rest in order
    // Four frames are just enough: two for "urgent", which fails once, one for "late" and one for
    // the request that clears the selection.
    w.Frames(4);
    EXPECT_EQ(log, (std::vector<std::string>{"urgent", "urgent", "late"}));
    EXPECT_EQ(Selected(), "none");
    EXPECT_TRUE(UI_Input_Manager::instance->action_queue.empty());
}

TEST_F(NavigationTest, PanelsStackTheFrontOneSelectsAndClosingItGivesTheSelectionBack) {
    EXPECT_EQ(Selected(), "Main/First")
        << "a gamepad player finds the first button of the open panel selected";
    Open("Options", true);
    w.Frames(1);
    EXPECT_EQ(Selected(), "Options/First");
    ASSERT_EQ(UI_Input_Manager::instance->navigationElements.size(), 2u);

    // Closing takes Options out of the list, and Main, now in front, has its first button selected
    // again.
    Open("Options", false);
    w.Frames(1);
    EXPECT_EQ(Selected(), "Main/First");
    EXPECT_EQ(UI_Input_Manager::instance->navigationElements.size(), 1u)
        << "the panel below is not inserted twice";

    Open("Options", true);
    w.Frames(1);
    Open("Main", false);  // a lower panel closes: the selection stays
    w.Frames(2);
    EXPECT_EQ(Selected(), "Options/First");

    // Main was closed underneath before this. Had it stayed in the list, closing Options would
    // hand the selection to a hidden button.
    Open("Options", false);  // the last panel closes: nothing is selected
    w.Frames(2);
    EXPECT_EQ(Selected(), "none");
}

TEST_F(NavigationTest, WithKeyboardAndMouseNoPanelTakesTheSelection) {
    routing->curentControlType = InputManager_SO::ControlType::keyboardMouse;
    // The fixture started with a gamepad, so Main's first button is already selected; it is
    // cleared so that any selection seen later must come from opening Options.
    w.present->events->SetSelectedGameObject(nullptr);
    Open("Options", true);
    // More frames than a selection request needs, so an unwanted one would have time to show.
    w.Frames(3);
    EXPECT_EQ(Selected(), "none");
    routing->curentControlType = InputManager_SO::ControlType::gamepad;
}

TEST_F(NavigationTest, TheBackActionClicksOnlyTheBackButtonOfThePanelInFront) {
    Open("Options", true);
    w.Frames(1);
    Press(engine::Key::Escape);
    EXPECT_EQ(clicks, (std::vector<std::string>{"Canvas/Options"}));
    // Main is still open, so one press did not go through to the panel behind.
    EXPECT_TRUE(w.Find("Canvas/Main")->activeSelf());
    Press(engine::Key::Escape);
    EXPECT_EQ(clicks, (std::vector<std::string>{"Canvas/Options", "Canvas/Main"}));
    Press(engine::Key::Escape);  // no panel is open
    EXPECT_EQ(clicks.size(), 2u);
}

TEST_F(NavigationTest, TheMenuActionsRaiseTheirStaticEventsOnceEvenWithASecondReader) {
    // Both readers see the same key press, but the events are static and shared, so a press must
    // still be heard once and not once per reader.
    engine::GameObject* second = w.world->CreateObject("SecondReader");
    second->AddComponent<game::UI_InputReader>();
    w.Frames(1);
    std::vector<std::string> heard;
    engine::GameObject* listener = w.world->CreateObject("Listener");
    // Ties each subscription to the listener object. The lambda keeps the name by value, as the
    // parameter is gone when the event is raised, and heard by reference.
    auto listen = [&](engine::Event<>& event, const char* name) {
        event.Add(*listener, [&heard, name] { heard.push_back(name); });
    };
    listen(game::UI_InputReader::BackInputEvent, "back");
    listen(game::UI_InputReader::NextPageEvent, "next page");
    listen(game::UI_InputReader::PreviousPageEvent, "previous page");
    listen(game::UI_InputReader::NextChapterEvent, "next chapter");
    listen(game::UI_InputReader::PreviousChapterEvent, "previous chapter");
    Open("Main", false);  // no back button takes the press
    for (engine::Key k :
         {engine::Key::E, engine::Key::Q, engine::Key::PageDown, engine::Key::PageUp, engine::Key::Escape})
        Press(k);
    EXPECT_EQ(heard, (std::vector<std::string>{"next page", "previous page", "next chapter",
                                               "previous chapter", "back"}));
    // The static events outlive the test while the lambdas write to its local list, so the object
    // that the subscriptions are tied to is destroyed here.
    w.world->Destroy(listener);
}

TEST_F(NavigationTest, InputHintsFollowTheControlTypeAndTheHideOption) {
    struct Case {
        InputManager_SO::ControlType type;
        bool hideInputHelp;
        const char* back;  // what the plain hint shows: "hidden" or its sprite
        const char* always;
        const char* padOnly;
    };
    using T = InputManager_SO::ControlType;
    // The plain hint follows the control type until the option hides it, while the second ignores
    // the option. The third has no keyboard sprite and hides when its type is not current: with
    // keyboard and the option on, the row reads hidden, Key, hidden.
    const Case cases[] = {
        {T::gamepad, false, "hint/Pad", "hint/Pad", "hint/Pad"},
        {T::keyboardMouse, false, "hint/Key", "hint/Key", "hidden"},
        {T::gamepad, true, "hidden", "hint/Pad", "hint/Pad"},
        {T::keyboardMouse, true, "hidden", "hint/Key", "hidden"},
    };
    // Tells a hidden image from a visible one that lacks a sprite, which would otherwise look
    // alike in a failure.
    auto shown = [&](const std::string& hint) -> std::string {
        engine::GameObject* image = w.Find("Canvas/" + hint + "/Image");
        if (!image->activeSelf()) return "hidden";
        const engine::Sprite* s = image->GetComponent<engine::Image>()->sprite.Get();
        return s ? s->id : "no sprite";
    };
    // The cases write into the static options data, so it must have been filled first by the
    // scene's GamePlayOptions.
    ASSERT_TRUE(game::GamePlayOptions::hasData);
    for (const Case& c : cases) {
        routing->curentControlType = c.type;
        game::GamePlayOptions::data.hideInputHelp = c.hideInputHelp;
        // Changing the two values notifies nobody; this event makes the hints read them again.
        // Both are therefore set before it, and the hints are checked without running a frame.
        routing->ControlSchemeChanged.Invoke();
        EXPECT_EQ(shown("HintBack"), c.back) << static_cast<int>(c.type) << c.hideInputHelp;
        EXPECT_EQ(shown("HintAlways"), c.always) << static_cast<int>(c.type) << c.hideInputHelp;
        EXPECT_EQ(shown("HintPadOnly"), c.padOnly) << static_cast<int>(c.type) << c.hideInputHelp;
    }
    routing->curentControlType = T::gamepad;
}

}  // namespace
}  // namespace presentation_tests
