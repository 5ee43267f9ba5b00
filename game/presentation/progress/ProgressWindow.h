// ProgressWindow: the window of the profile's progress (the statistics and the achievement collection on
// one panel): opened by a ProgressWindowButton, closed by its close button or the back action. It takes the
// input while it is open.
//
//   {"type": "ProgressWindowButton"}   // on a Button anywhere: a click opens the scene's progress window
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace game {

class InputListener;

class ProgressWindow : public engine::Component {
public:
    engine::Ref<engine::Button> closeButton;
    engine::Ref<game::InputListener> InputListener;  // own object's when not set

    void Read(engine::FieldReader& r) override;

    void Open();
    void Close();
    // The scene's progress window (hidden ones included), or null.
    static ProgressWindow* Find(const engine::World& world);

protected:
    void Awake() override;
};

class ProgressWindowButton : public engine::Component {
public:
    engine::Ref<engine::Button> button;  // own object's when not set

    void Read(engine::FieldReader& r) override;

protected:
    void Awake() override;
};

}  // namespace game
