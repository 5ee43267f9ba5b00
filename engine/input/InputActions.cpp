// Action states from keys and mouse buttons, and their callbacks.
#include "engine/input/InputActions.h"

#include <algorithm>
#include <set>

#include "engine/core/Log.h"
#include "engine/input/Input.h"

namespace engine {

void InputActionMap::Action::Read(FieldReader& r) {
    r.Required("name", name);
    r.Field("keys", keys);
    r.Field("mouseButtons", mouseButtons);
}

void InputActionMap::Read(FieldReader& r) {
    r.Required("actions", actions);
}

void InputActionMap::Validate(ContentProblems& problems) const {
    std::set<std::string> seen;
    for (size_t i = 0; i < actions.size(); ++i) {
        const std::string where = "actions[" + std::to_string(i) + "]";
        // SetMap stores bindings by name, so a second action of the same name would replace the
        // keys of the first.
        if (!seen.insert(actions[i].name).second)
            Problem(problems, where + ".name", "the action \"" + actions[i].name + "\" is named twice");
        const Action& a = actions[i];
        if (a.keys.empty() && a.mouseButtons.empty())
            Problem(problems, where, "an action needs at least one key or mouse button");
        // Input tracks three buttons and answers false for other numbers, so such a binding would
        // never fire.
        for (int button : a.mouseButtons)
            if (button < 0 || button > 2)
                Problem(problems, where + ".mouseButtons",
                        "a mouse button is 0 (left), 1 (right) or 2 (middle)");
    }
}

// Entries are reset, not erased, so events handed out by ButtonJustPressed keep their subscribers
// when the map changes. A null map leaves every action unbound. Since held is cleared too, a key
// that stays down across the change counts as a new press in the next BeginFrame.
void InputActions::SetMap(const InputActionMap* map) {
    for (auto& [name, state] : actions_) {
        state.bindings = {};
        state.held = state.pressed = state.pressedByMouse = false;
    }
    if (!map) return;
    for (const auto& a : map->actions) actions_[a.name].bindings = a;
}

// One binding is enough; an action with none is never held.
bool InputActions::Held(const State& s) const {
    const InputActionMap::Action& b = s.bindings;
    return std::any_of(b.keys.begin(), b.keys.end(), [&](Key k) { return input_.GetKey(k); }) ||
           std::any_of(b.mouseButtons.begin(), b.mouseButtons.end(),
                       [&](int m) { return input_.GetMouseButton(m); });
}

bool InputActions::GetButton(const std::string& name) const {
    auto it = actions_.find(name);
    return it != actions_.end() && it->second.held;
}

bool InputActions::GetButtonDown(const std::string& name) const {
    auto it = actions_.find(name);
    return it != actions_.end() && it->second.pressed;
}

bool InputActions::GetButtonDownByMouse(const std::string& name) const {
    auto it = actions_.find(name);
    return it != actions_.end() && it->second.pressedByMouse;
}

Event<>& InputActions::ButtonJustPressed(const std::string& name) {
    auto it = actions_.find(name);
    // An entry can exist without being in the current map; its empty bindings name tells. Either
    // way this only warns: the entry is created below, and its subscribers start to hear presses
    // once a map binds the name.
    if (it == actions_.end() || it->second.bindings.name.empty())
        Log::Warning("No input action \"" + name + "\" in the key mapping");
    return *actions_[name].justPressed;
}

// Reads the key and button states of Input, which must have polled for this frame already, or
// presses arrive a frame late.
void InputActions::BeginFrame(World&) {
    // Events are collected apart from the map, so a callback may add actions or call SetMap
    // without disturbing a loop over actions_.
    std::vector<Event<>*> fire;
    for (auto& [name, s] : actions_) {
        const InputActionMap::Action& b = s.bindings;
        // A press released before the frame began is no longer held, but was pressed all the same.
        const bool byMouse = std::any_of(b.mouseButtons.begin(), b.mouseButtons.end(),
                                         [&](int m) { return input_.GetMouseButtonDown(m); });
        const bool down =
            byMouse ||
            std::any_of(b.keys.begin(), b.keys.end(), [&](Key k) { return input_.GetKeyDown(k); });
        const bool held = Held(s);
        // A press needs the action to have been up last frame: with two keys bound, pressing the
        // second while the first is held is no new press. A tap within one frame has down true and
        // held false, so it sets pressed now and leaves held false.
        s.pressed = !s.held && (down || held);
        // The mouse wins when a key and a button of the action go down in the same frame.
        s.pressedByMouse = s.pressed && byMouse;
        s.held = held;
        if (s.pressed) fire.push_back(s.justPressed.get());
    }
    // Callbacks run once every state is up to date, so a callback reads this frame's states.
    for (Event<>* e : fire) e->Invoke();
}

ENGINE_ASSET(InputActionMap);

}  // namespace engine
