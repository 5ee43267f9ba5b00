// Action states from keys, and their callbacks.
#include "engine/input/InputActions.h"

#include <algorithm>
#include <set>

#include "engine/core/Log.h"
#include "engine/input/Input.h"

namespace engine {

void InputActionMap::Action::Read(FieldReader& r) {
    r.Required("name", name);
    r.Required("keys", keys);
}

void InputActionMap::Read(FieldReader& r) {
    r.Required("actions", actions);
}

void InputActionMap::Validate(ContentProblems& problems) const {
    std::set<std::string> seen;
    for (size_t i = 0; i < actions.size(); ++i) {
        const std::string where = "actions[" + std::to_string(i) + "]";
        if (!seen.insert(actions[i].name).second)
            Problem(problems, where + ".name", "the action \"" + actions[i].name + "\" is named twice");
        if (actions[i].keys.empty()) Problem(problems, where + ".keys", "an action needs at least one key");
    }
}

void InputActions::SetMap(const InputActionMap* map) {
    for (auto& [name, state] : actions_) {
        state.keys.clear();
        state.held = state.pressed = false;
    }
    if (!map) return;
    for (const auto& a : map->actions) actions_[a.name].keys = a.keys;
}

bool InputActions::GetButton(const std::string& name) const {
    auto it = actions_.find(name);
    return it != actions_.end() && it->second.held;
}

bool InputActions::GetButtonDown(const std::string& name) const {
    auto it = actions_.find(name);
    return it != actions_.end() && it->second.pressed;
}

Event<>& InputActions::ButtonJustPressed(const std::string& name) {
    auto it = actions_.find(name);
    if (it == actions_.end() || it->second.keys.empty())
        Log::Warning("No input action \"" + name + "\" in the key mapping");
    return *actions_[name].justPressed;
}

void InputActions::BeginFrame(World&) {
    std::vector<Event<>*> fire;
    for (auto& [name, s] : actions_) {
        const bool down =
            std::any_of(s.keys.begin(), s.keys.end(), [&](Key k) { return input_.GetKeyDown(k); });
        const bool held = std::any_of(s.keys.begin(), s.keys.end(), [&](Key k) { return input_.GetKey(k); });
        s.pressed = !s.held && (down || held);
        s.held = held;
        if (s.pressed) fire.push_back(s.justPressed.get());
    }
    // Callbacks run once every state is up to date, so a callback reads this frame's states.
    for (Event<>* e : fire) e->Invoke();
}

ENGINE_ASSET(InputActionMap);

}  // namespace engine
