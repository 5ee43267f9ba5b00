// The input listener's registration and pointer positions.
#include "game/input/InputListener.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "game/input/InputManager_SO.h"

namespace game {

void InputListener::Read(engine::FieldReader& r) {
    r.Field("ListenerName", ListenerName);
    r.Field("InputManager_SO", InputManager_SO);
    r.Field("passInputDown", passInputDown);
    r.Field("InputGroup", InputGroup);
}

bool InputListener::IsActive() const {
    return InputManager_SO && InputManager_SO->IsListenerActive(*this);
}

void InputListener::OnInputUpdate(const InputUpdateEventArgs& args) {
    if (InputManager_SO && InputManager_SO->curentControlType != InputManager_SO::ControlType::keyboardMouse)
        return;
    mousePosition = args.mousePosition;
    worldMousePosition = args.worldMousePosition;
    if (const engine::Camera* cam = engine::Camera::Main(world()))
        viewportMousePos = cam->ScreenToViewportPoint(mousePosition);
}

// A listener registers when it is created and again whenever it is enabled; the second registration adds
// nothing but tells the reader that the groups changed.
void InputListener::Awake() {
    if (!InputManager_SO) InputManager_SO.Set(game::InputManager_SO::Shared(world()));
    Register();
}

void InputListener::OnEnable() {
    Register();
}

void InputListener::OnDisable() {
    Unregister();
}

void InputListener::OnDestroy() {
    Unregister();
}

void InputListener::Register() {
    if (InputManager_SO) InputManager_SO->AddInputListener(*this);
}

void InputListener::Unregister() {
    if (InputManager_SO) InputManager_SO->RemoveInputListener(*this);
}

ENGINE_COMPONENT(InputListener);

}  // namespace game
