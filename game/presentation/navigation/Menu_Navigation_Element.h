// A menu panel that can be driven without the pointer. While it is open and its input listener (when it
// names one) holds input, a gamepad player finds its control selected (`objectToSelect`, else the first
// button inside it), and the back action clicks its back button when it is the panel in front.
//   {"type": "Menu_Navigation_Element", "objectToSelect": "Buttons/Play", "backButton": "Back"}
#pragma once

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace game {

class InputListener;
class InputManager_SO;

class Menu_Navigation_Element : public engine::Component {
public:
    engine::Ref<engine::GameObject> objectToSelect;  // none: the first button among the panel's children
    engine::Ref<engine::GameObject> lastSelected;
    engine::AssetRef<game::InputManager_SO> InputManager_SO;  // the content's shared one when not set
    engine::Ref<InputListener> listenerToConnect;             // optional
    engine::Ref<engine::Button> backButton;                   // optional
    bool IsListenerActive = false;

    void Read(engine::FieldReader& r) override;

    // Follows the input routing: the panel's listener holds input (or it has none), so it may select.
    void OnListenerChanged();
    // Settles which control the panel selects.
    void SetSelected();
    // Asks for the panel's control to be selected, for a gamepad player.
    void AddToSelected();
    // The back action: clicks the back button as a tap would.
    void OnBackEvent();

protected:
    void Awake() override;
    void OnEnable() override;
    void FixedUpdate() override;
    void OnDisable() override;
};

}  // namespace game
