// ProgressWindow: the window of the profile's progress (the statistics and the achievement collection on
// one panel): opened by a ProgressWindowButton, closed by its close button or the back action. It takes the
// input while it is open.
//
//   {"type": "ProgressWindowButton"}   // on a Button anywhere: a click opens the scene's progress window
//   {"type": "ProgressWindowButton", "window": "RunItems"}   // ... or the window of that name
//
// The same component serves the other windows of the profile's progress (the item collection, the run's
// items): each has its `window` name, "Progress" by default.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace game {

class InputListener;

class ProgressWindow : public engine::Component {
public:
    engine::Ref<engine::Button> closeButton;
    engine::Ref<game::InputListener> InputListener;  // own object's when not set
    std::string window = "Progress";

    void Read(engine::FieldReader& r) override;

    void Open();
    void Close();
    // The scene's window of that name (hidden ones included), or null.
    static ProgressWindow* Find(const engine::World& world, const std::string& name = "Progress");

protected:
    void Awake() override;
};

class ProgressWindowButton : public engine::Component {
public:
    engine::Ref<engine::Button> button;  // own object's when not set
    std::string window = "Progress";

    void Read(engine::FieldReader& r) override;

protected:
    void Awake() override;
};

}  // namespace game
