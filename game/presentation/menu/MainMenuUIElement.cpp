// A screen of the main menu.
#include "game/presentation/menu/MainMenuUIElement.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/presentation/menu/MainMenuUIController.h"

namespace game {

// A menu screen that runs its hook and then switches its object on or off, with the controller
// found through its own reference or else the global one.
void MainMenuUIElement::Read(engine::FieldReader& r) {
    r.Field("screen", type);
    r.Field("mainMenuUIController", mainMenuUIController);
    r.Field("needLargeBackground", needLargeBackground);
}

void MainMenuUIElement::Start() {
    if (!mainMenuUIController) mainMenuUIController = MainMenuUIController::Instance;
}

MainMenuUIController* MainMenuUIElement::Controller() const {
    // The controller's Awake may switch screens before their Start has filled the reference, hence
    // the fallback.
    return mainMenuUIController ? mainMenuUIController.Get() : MainMenuUIController::Instance;
}

void MainMenuUIElement::Activate() {
    // The hook runs while the object is still in its old state, so an override can prepare the
    // screen before it appears.
    if (MainMenuUIController* c = Controller()) OnActivate(*c);
    gameObject().SetActive(true);
}

void MainMenuUIElement::Deactivate() {
    if (MainMenuUIController* c = Controller()) OnDeactivate(*c);
    gameObject().SetActive(false);
}

void MainMenuUIElement::RequestActivation(UIElements el) {
    // Goes through the global controller, not a screen's own reference; without one the request is
    // dropped.
    if (MainMenuUIController::Instance) MainMenuUIController::Instance->TryActivateElement(el);
}

ENGINE_COMPONENT(MainMenuUIElement);

}  // namespace game
