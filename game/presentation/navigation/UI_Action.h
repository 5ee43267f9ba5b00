// The requests that the UI selection queue carries out, one a frame, highest priority first.
#pragma once

#include <string>

#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace game {

class UI_Input_Manager;

class UI_Action {
public:
    int priority = 0;

    virtual ~UI_Action() = default;
    // Orders by priority, higher first: negative when this request goes before `other`.
    virtual int CompareTo(const UI_Action& other) const { return other.priority - priority; }
    // Carries the request out; true when it is done and may leave the queue.
    virtual bool Action(UI_Input_Manager& input_Manager) = 0;
    // The request's kind and what it is about, for the log.
    virtual std::string DebugData() const = 0;
};

// Makes an object the event system's selected object (none clears the selection).
class SetSelectable : public UI_Action {
public:
    engine::Ref<engine::GameObject> objectToSelect;
    bool Action(UI_Input_Manager& input_Manager) override;
    std::string DebugData() const override;
};

// Kept for the input mapping's action maps, which the desktop build does not switch: does nothing.
class SwitchActionMap : public UI_Action {
public:
    std::string actionName;
    bool Action(UI_Input_Manager&) override { return true; }
    std::string DebugData() const override { return "SwitchActionMap: " + actionName; }
};

// Kept for the UI input module, which is always on here: does nothing.
class EnableUIInputModule : public UI_Action {
public:
    bool enable = true;
    bool Action(UI_Input_Manager&) override { return true; }
    std::string DebugData() const override {
        return std::string("EnableUIInputModule: ") + (enable ? "True" : "False");
    }
};

}  // namespace game
