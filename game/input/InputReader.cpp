// The input reader: the cached current listeners, pointer delivery and the action fan-outs.
#include "game/input/InputReader.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "game/input/InputListener.h"
#include "game/input/InputManager_SO.h"

namespace game {

// Binds one reader to the routing asset and caches the listeners that hold input, so that
// deliveries walk a ready set. Enabling claims the asset, subscribes to its group changes and
// fills the set; disabling gives up the claim and the subscription. Each frame follows the device
// first and then sends the pointer position to the set, while the action methods send single
// events through the same walk. Handlers may change the groups in the middle of a walk, so the
// refresh and the walk share a depth counter and a list of retired sets.
void InputReader::Read(engine::FieldReader& r) {
    r.Field("InputManager_SO", InputManager_SO);
    r.Field("cam", cam);
}

// A reader without an asset, or for an asset that another reader serves, removes itself.
void InputReader::Awake() {
    if (!InputManager_SO) InputManager_SO.Set(game::InputManager_SO::Shared(world()));
    // The claim itself is made in OnEnable, so another reader counts here only once it has been
    // enabled.
    if (!InputManager_SO || (InputManager_SO->InputReader && InputManager_SO->InputReader != this)) {
        world().Destroy(this);
        return;
    }
    if (!cam) cam = engine::Camera::Main(world());
    if (!cam) cam = world().FindObjectOfType<engine::Camera>(true);
    if (!EventSystem) EventSystem = world().Service<engine::EventSystem>();
    if (const engine::Input* input = world().Service<engine::Input>()) device_ = input->lastDevice();
}

void InputReader::OnEnable() {
    // Tested again because another reader may have claimed the asset since Awake, or while this
    // one was disabled.
    if (!InputManager_SO || (InputManager_SO->InputReader && InputManager_SO->InputReader != this)) return;
    InputManager_SO->InputReader = this;
    groupChanged_ = InputManager_SO->InputGroupChanged.Add(*this, [this] { OnInputGroupChanged(); });
    // The subscription reports later changes only, so the set is filled once by hand.
    OnInputGroupChanged();
}

void InputReader::OnDisable() {
    if (!InputManager_SO) return;
    // Only the reader that holds the claim clears it; one that never got it must leave the other's
    // in place.
    if (InputManager_SO->InputReader == this) InputManager_SO->InputReader.Reset();
    InputManager_SO->InputGroupChanged.Remove(groupChanged_);
    groupChanged_ = 0;
}

void InputReader::OnInputGroupChanged() {
    // A walk of the set still runs over the old one: its elements move to `replaced_` untouched.
    if (dispatching_ > 0) replaced_.push_back(std::move(curentListeners));
    // Needed on both paths: without a walk it drops the old entries, and after the move it leaves
    // the vector in a known empty state.
    curentListeners.clear();
    for (InputListener* listener : InputManager_SO->GetCurentGroup()) curentListeners.emplace_back(listener);
}

bool InputReader::IsListenerCurent(const InputListener& listener) const {
    return std::any_of(curentListeners.begin(), curentListeners.end(),
                       [&](const engine::Ref<InputListener>& l) { return l == &listener; });
}

bool InputReader::IsListenerCurent(const std::string& name) const {
    // The reference is tested before the name is read, because an entry can outlive its listener
    // until the next refresh.
    return std::any_of(curentListeners.begin(), curentListeners.end(),
                       [&](const engine::Ref<InputListener>& l) { return l && l->ListenerName == name; });
}

// No copy of the set: a moved vector keeps its elements where they are, so the walk goes on over the set
// that a change replaced, which is freed when the outermost walk ends.
template <class Visit>
void InputReader::ForEachCurentListener(Visit visit) {
    // Counts in the constructor and destructor, so the depth is also restored when a visitor
    // throws. If a handler closes a window at depth 1, the old set is retired; a fan-out it then
    // starts runs at depth 2 over the new set, and nothing is freed until the depth is back to 0.
    struct Walk {
        InputReader& reader;
        explicit Walk(InputReader& r) : reader(r) { ++reader.dispatching_; }
        ~Walk() {
            if (--reader.dispatching_ == 0) reader.replaced_.clear();
        }
    } walk(*this);
    // The bounds are taken once from the element storage. Indexing curentListeners instead would
    // jump into the new set as soon as a visitor replaced it.
    const engine::Ref<InputListener>* listener = curentListeners.data();
    for (const auto* end = listener + curentListeners.size(); listener != end; ++listener)
        if (InputListener* l = listener->Get()) visit(*l);
}

void InputReader::FollowControlType() {
    const engine::Input* input = world().Service<engine::Input>();
    if (!input || !InputManager_SO || input->lastDevice() == device_) return;
    device_ = input->lastDevice();
    const auto type = device_ == engine::InputDevice::Gamepad ? InputManager_SO::ControlType::gamepad
                                                              : InputManager_SO::ControlType::keyboardMouse;
    // A switch between two devices of the same control type ends here, with the device remembered
    // and no event raised.
    if (type == InputManager_SO->curentControlType) return;
    // Stored before the event, so that handlers read the new type.
    InputManager_SO->curentControlType = type;
    InputManager_SO->ControlSchemeChanged.Invoke();
}

void InputReader::Update() {
    FollowControlType();
    // Over UI the whole delivery is skipped and both positions keep their last values; the control
    // type has been followed already.
    if (EventSystem && EventSystem->IsPointerOverGameObject(-1)) return;
    const engine::Input* input = world().Service<engine::Input>();
    if (!input) return;
    mousePos = engine::Vec3(input->mousePosition());
    worldMousePos = {};
    if (cam) {
        worldMousePos = cam->ScreenToWorldPoint(mousePos);
        // Puts the point in the z = 0 plane, whatever depth the conversion gave.
        worldMousePos.z = 0;
    }
    const InputListener::InputUpdateEventArgs args{mousePos, worldMousePos};
    ForEachCurentListener([&](InputListener& listener) { listener.OnInputUpdate(args); });
}

// The member pointer picks which event to raise, so one walk serves all the parameterless actions.
void InputReader::FanOut(engine::Event<> InputListener::*event) {
    ForEachCurentListener([&](InputListener& listener) { (listener.*event).Invoke(); });
}

void InputReader::OnActivate_InputAction() {
    FanOut(&InputListener::OnActivate);
}
void InputReader::OnCancel_InputAction() {
    FanOut(&InputListener::OnCancel);
}
void InputReader::OnAccept_InputAction() {
    FanOut(&InputListener::OnAccept);
}
void InputReader::OnEscape_InputAction() {
    FanOut(&InputListener::OnEscape);
}
void InputReader::OnOpenBook_InputAction() {
    FanOut(&InputListener::OnOpenBook);
}
void InputReader::OnTrinketUseAction() {
    FanOut(&InputListener::OnTrinketUse);
}
void InputReader::OnRoomInfoCycleAction() {
    FanOut(&InputListener::OnRoomInfoCyclet);
}
void InputReader::OnRoomInfoCycleOpen() {
    FanOut(&InputListener::OnRoomInfoOpen);
}

// The flag is cleared on each call, whether or not it swallowed one: short, long, long raises a
// single event, on the second long, and two shorts in a row still swallow only one long.
void InputReader::OnAleternativeAction() {
    if (!altExpierd) FanOut(&InputListener::OnAlternativeAction);
    altExpierd = false;
}

ENGINE_COMPONENT(InputReader);

}  // namespace game
