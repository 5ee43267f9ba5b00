// The input reader of a scene: it serves the shared routing asset, keeps the set of listeners that hold input
// (refreshed on every change of the groups), delivers the pointer positions to them each frame and fans
// actions out to them. Activation (a tap that the board does not take) is the one action that travels
// through it; the other fan-outs are there for receivers that raise them. It also follows the device the
// player plays with: a gamepad makes the routing's control type `gamepad`, keys, mouse and touch make it
// `keyboardMouse`, and each change raises the routing's ControlSchemeChanged.
#pragma once

#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

namespace engine {
class EventSystem;
}

namespace game {

class InputListener;
class InputManager_SO;

class InputReader : public engine::Component {
public:
    engine::AssetRef<game::InputManager_SO> InputManager_SO;  // the content's default when not set
    std::vector<engine::Ref<InputListener>> curentListeners;  // the cached set that holds input
    engine::Ref<engine::Camera> cam;                          // the main camera (else any) when not set
    engine::EventSystem* EventSystem = nullptr;               // the world's, for the pointer-over-UI test
    engine::Vec3 worldMousePos, mousePos;
    bool altExpierd = false;  // a short alternative action swallows the next long one

    void Read(engine::FieldReader& r) override;

    bool IsListenerCurent(const InputListener& listener) const;
    bool IsListenerCurent(const std::string& name) const;
    void OnInputGroupChanged();
    // Follows a change of the device in use (called each frame).
    void FollowControlType();

    // Fan-outs: one event on every listener that holds input, in order.
    void OnActivate_InputAction();
    void OnCancel_InputAction();
    void OnAccept_InputAction();
    void OnEscape_InputAction();
    void OnOpenBook_InputAction();
    void OnTrinketUseAction();
    void OnRoomInfoCycleAction();
    void OnRoomInfoCycleOpen();
    void OnAleternativeAction();
    void OnAleternativeAction_Short() { altExpierd = true; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    // Calls `visit` on every listener of the set as it stood when the call began, skipping those destroyed
    // since: a listener may open or close a window, which replaces the set.
    template <class Visit>
    void ForEachCurentListener(Visit visit);
    void FanOut(engine::Event<> InputListener::*event);
    engine::ListenerId groupChanged_ = 0;
    engine::InputDevice device_ = engine::InputDevice::KeyboardMouse;  // the device seen last frame
    int dispatching_ = 0;                                            // nested walks of the set
    std::vector<std::vector<engine::Ref<InputListener>>> replaced_;  // sets still walked, freed after
};

}  // namespace game
