// Named input actions mapped from keys (a gamepad's buttons among them) and mouse buttons (0 left, 1 right,
// 2 middle) by a content file, with just-pressed callbacks:
//   {"type": "InputActionMap", "id": "input/Actions",
//    "actions": [{"name": "UICancel", "keys": ["Escape", "Backspace", "GamepadEast"]},
//                {"name": "AlternativeAction", "keys": ["F", "GamepadNorth"], "mouseButtons": [1]}, ...]}
// An action is held while any of its bindings is held; it is just pressed in the frame it goes from not held
// to held (so holding a key, key repeats or a second binding of the same action raise nothing more).
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Event.h"
#include "engine/core/World.h"
#include "engine/input/Key.h"

namespace engine {

class Input;

class InputActionMap : public DataAsset {
public:
    struct Action {
        std::string name;
        std::vector<Key> keys;
        std::vector<int> mouseButtons;
        void Read(FieldReader& r);
    };
    std::vector<Action> actions;
    void Read(FieldReader& r) override;
    void Validate(ContentProblems& problems) const override;
};

class InputActions : public EngineSystem {
public:
    explicit InputActions(Input& input) : input_(input) {}

    // Replaces the mapping (null: no actions).
    void SetMap(const InputActionMap* map);
    bool HasAction(const std::string& name) const { return actions_.count(name) > 0; }

    bool GetButton(const std::string& name) const;
    bool GetButtonDown(const std::string& name) const;
    // Whether the action was just pressed by one of its mouse buttons: the press aims at the pointer.
    bool GetButtonDownByMouse(const std::string& name) const;
    // The event raised when the action is just pressed; an action the map does not name never fires.
    Event<>& ButtonJustPressed(const std::string& name);

    // After the input has polled: works out the actions' states and raises the just-pressed events.
    void BeginFrame(World& world) override;

private:
    struct State {
        InputActionMap::Action bindings;
        bool held = false;
        bool pressed = false;
        bool pressedByMouse = false;
        std::unique_ptr<Event<>> justPressed = std::make_unique<Event<>>();
    };
    bool Held(const State& s) const;

    Input& input_;
    std::map<std::string, State, std::less<>> actions_;
};

}  // namespace engine
