// The input routing asset shared by every scene: it groups the input listeners by priority and tells which of
// them currently hold input. The listeners that hold input are those of the highest group, plus the next
// lower group for as long as each group taken has a listener with the pass-down flag. A window that takes
// input away from the board registers a listener in a higher group without pass-down.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class World;
}

namespace game {

class InputListener;
class InputReader;

class InputManager_SO : public engine::DataAsset {
public:
    enum class ControlType : std::int32_t { keyboardMouse = 0, gamepad = 1, other = 2 };

    std::vector<engine::Ref<InputListener>> savedListeners;  // nothing fills it
    engine::Ref<game::InputReader> InputReader;              // the reader serving the asset now, or none
    // Each group's listeners in registration order; a group exists only while it holds a listener.
    std::map<int, std::vector<engine::Ref<InputListener>>> InputGroups;
    engine::Event<> InputGroupChanged;     // after every registration and every removal from a group
    engine::Event<> ControlSchemeChanged;  // the control type changed (the input reader follows the device)
    std::string keyboardScheme, controllerScheme;
    ControlType curentControlType = ControlType::keyboardMouse;

    void Read(engine::FieldReader& r) override;

    // The content's shared routing asset (InputListener::kDefaultManagerId), for the listeners and readers
    // that name none; null when the content has none.
    static InputManager_SO* Shared(const engine::World& world);

    void AddInputListener(InputListener& listener);
    void RemoveInputListener(InputListener& listener);
    // The listeners that hold input now, groups top down, registration order within a group.
    std::vector<InputListener*> GetCurentGroup() const;
    // False while no reader serves the asset.
    bool IsListenerActive(const InputListener& listener) const;
    bool IsListenerActive(const std::string& name) const;
    static bool IsListenerCurent(const InputListener& listener, const std::vector<InputListener*>& listeners);
    static bool IsListenerCurent(const std::string& name, const std::vector<InputListener*>& listeners);
    // The first saved listener of that name (none: nothing fills the saved list).
    InputListener* FindListenerByName(const std::string& name) const;
    void ChangeControllType(const std::string&) {}
};

}  // namespace game

template <>
struct engine::EnumNames<game::InputManager_SO::ControlType> {
    using T = game::InputManager_SO::ControlType;
    static constexpr std::pair<std::string_view, T> values[] = {
        {"keyboardMouse", T::keyboardMouse}, {"gamepad", T::gamepad}, {"other", T::other}};
};
