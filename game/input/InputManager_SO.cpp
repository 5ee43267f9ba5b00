// Grouping the input listeners and the holding rule.
#include "game/input/InputManager_SO.h"

#include <algorithm>

#include "engine/core/Content.h"
#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "game/input/InputListener.h"
#include "game/input/InputReader.h"

namespace game {

// Works out which listeners hold input. Listeners sit in groups by priority number, and
// GetCurentGroup collects the holders from the top group down; IsListenerActive tests against that
// result. It is collected anew on each call, so a change to the groups or to passInputDown counts
// at once. Adding and removing raise InputGroupChanged after the groups are updated.
void InputManager_SO::Read(engine::FieldReader& r) {
    r.Field("keyboardScheme", keyboardScheme);
    r.Field("controllerScheme", controllerScheme);
    r.Field("curentControlType", curentControlType);
}

InputManager_SO* InputManager_SO::Shared(const engine::World& world) {
    return world.content().assets().Get<InputManager_SO>(InputListener::kDefaultManagerId);
}

void InputManager_SO::AddInputListener(InputListener& listener) {
    auto& group = InputGroups[listener.InputGroup];
    if (std::find(group.begin(), group.end(), &listener) == group.end()) group.emplace_back(&listener);
    InputGroupChanged.Invoke();
}

// The group is found by the listener's present InputGroup, so that number must not change while it
// is registered.
void InputManager_SO::RemoveInputListener(InputListener& listener) {
    auto it = InputGroups.find(listener.InputGroup);
    if (it == InputGroups.end()) return;
    std::erase_if(it->second, [&](const engine::Ref<InputListener>& l) { return l == &listener || !l; });
    // An empty group left behind would pass nothing down and so cut off every group below it.
    if (it->second.empty()) InputGroups.erase(it);
    InputGroupChanged.Invoke();
}

std::vector<InputListener*> InputManager_SO::GetCurentGroup() const {
    std::vector<InputListener*> result;
    // With groups 10, 5 and 0, where only 10 has a listener that passes input down, the result
    // holds 10 and 5. One such listener is enough for its whole group.
    for (auto group = InputGroups.rbegin(); group != InputGroups.rend(); ++group) {
        bool passDown = false;
        for (const auto& listener : group->second) {
            if (!listener) continue;
            result.push_back(listener.Get());
            passDown = passDown || listener->passInputDown;
        }
        if (!passDown) break;
    }
    return result;
}

bool InputManager_SO::IsListenerActive(const InputListener& listener) const {
    return InputReader && IsListenerCurent(listener, GetCurentGroup());
}

bool InputManager_SO::IsListenerActive(const std::string& name) const {
    return InputReader && IsListenerCurent(name, GetCurentGroup());
}

bool InputManager_SO::IsListenerCurent(const InputListener& listener,
                                       const std::vector<InputListener*>& listeners) {
    return std::find(listeners.begin(), listeners.end(), &listener) != listeners.end();
}

bool InputManager_SO::IsListenerCurent(const std::string& name,
                                       const std::vector<InputListener*>& listeners) {
    return std::any_of(listeners.begin(), listeners.end(),
                       [&](const InputListener* l) { return l->ListenerName == name; });
}

// Searches savedListeners, not the groups, so a listener can be found without holding input; the
// first match wins.
InputListener* InputManager_SO::FindListenerByName(const std::string& name) const {
    for (const auto& listener : savedListeners)
        if (listener && listener->ListenerName == name) return listener.Get();
    return nullptr;
}

ENGINE_ASSET(InputManager_SO);

}  // namespace game
