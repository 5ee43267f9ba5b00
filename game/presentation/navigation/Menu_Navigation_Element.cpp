// A navigation panel: its selection and its back button.
#include "game/presentation/navigation/Menu_Navigation_Element.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/ui/EventSystem.h"
#include "game/input/InputListener.h"
#include "game/input/InputManager_SO.h"
#include "game/presentation/navigation/UI_Input_Manager.h"

namespace game {

namespace {

// The first button in the tree below `o` (itself included) that is shown whenever `o` is: objects hidden on
// their own are skipped. The panel may be in the middle of being shown, so activeInHierarchy cannot tell.
engine::Button* FirstShownButton(engine::GameObject& o) {
    // The search goes depth first and an object's own button wins over those below it. With a
    // hidden child A that has a button, followed by a shown child B whose shown child C has one, A
    // is skipped and C's button is returned.
    if (auto* button = o.GetComponent<engine::Button>()) return button;
    for (const auto& child : o.children())
        if (child->activeSelf())
            if (engine::Button* button = FirstShownButton(*child)) return button;
    return nullptr;
}

}  // namespace

void Menu_Navigation_Element::Read(engine::FieldReader& r) {
    r.Field("objectToSelect", objectToSelect);
    r.Field("InputManager_SO", InputManager_SO);
    r.Field("listenerToConnect", listenerToConnect);
    r.Field("backButton", backButton);
}

void Menu_Navigation_Element::Awake() {
    if (!InputManager_SO) InputManager_SO.Set(game::InputManager_SO::Shared(world()));
    if (InputManager_SO) {
        // A player who picks up the gamepad while the panel is open needs a selection then, since
        // AddToSelected refuses every other control type.
        InputManager_SO->ControlSchemeChanged.Add(*this, [this] { AddToSelected(); });
        InputManager_SO->InputGroupChanged.Add(*this, [this] { OnListenerChanged(); });
    }
    OnListenerChanged();
}

void Menu_Navigation_Element::OnEnable() {
    // Must come before the registration: registering calls AddToSelected, which does nothing while
    // IsListenerActive is false.
    OnListenerChanged();
    UI_Input_Manager::OnNevigationElement_Enable(*this);
}

void Menu_Navigation_Element::OnDisable() {
    UI_Input_Manager::OnNevigationElement_Disable(*this);
}

void Menu_Navigation_Element::FixedUpdate() {
    const auto* events = world().Service<engine::EventSystem>();
    // While nothing is selected the request is repeated each physics step, so a gamepad player
    // whose selected control has gone gets one again.
    if (events && !events->currentSelectedGameObject()) AddToSelected();
}

void Menu_Navigation_Element::OnListenerChanged() {
    // A disabled panel keeps its old IsListenerActive; OnEnable comes through here again and works
    // it out anew.
    if (!isActiveAndEnabled()) return;
    // A panel that names a listener but has no input manager counts as inactive: it neither
    // selects nor answers the back action.
    IsListenerActive = !listenerToConnect ||
                       (InputManager_SO && InputManager_SO->IsListenerActive(listenerToConnect->ListenerName));
    if (IsListenerActive) SetSelected();
}

void Menu_Navigation_Element::SetSelected() {
    if (!IsListenerActive) return;
    // The button found is stored in objectToSelect, so the tree is not searched again while that
    // reference holds.
    if (!objectToSelect)
        if (engine::Button* button = FirstShownButton(gameObject())) objectToSelect = &button->gameObject();
    lastSelected = objectToSelect;
}

void Menu_Navigation_Element::AddToSelected() {
    if (!isActiveAndEnabled() || !IsListenerActive || !InputManager_SO ||
        InputManager_SO->curentControlType != InputManager_SO::ControlType::gamepad)
        return;
    if (!lastSelected) SetSelected();
    // Still null when the panel holds no shown button; the queued request then clears the
    // selection.
    UI_Input_Manager::Request_SetSelectable(objectToSelect.Get());
}

void Menu_Navigation_Element::OnBackEvent() {
    if (!isActiveAndEnabled() || !IsListenerActive || !backButton) return;
    // A key or gamepad press has no pointer position, so the click is made up with the button's
    // own object as its hit.
    engine::PointerEventData click;
    click.hit = &backButton->gameObject();
    backButton->OnPointerClick(click);
}

ENGINE_COMPONENT(Menu_Navigation_Element);

}  // namespace game
