// The main menu's screen stack.
#include "game/presentation/menu/MainMenuUIController.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"

namespace game {

// Keeps one menu screen shown and the earlier ones on a back stack. Awake collects the screens and
// shows the start screen; after that TryActivateElement and GoBack move `current`, switch the
// screens and announce the change. The event comes last, so its listeners already see the new
// `current`.
void MainMenuUIController::Read(engine::FieldReader& r) {
    r.Field("startElement", startElement);
    r.Field("LoadingScreen", LoadingScreen);
    r.Field("isLargeBG", isLargeBG);
    r.Field("MainMenuAnimationsController", MainMenuAnimationsController);
    r.Field("current", current);
}

void MainMenuUIController::Awake() {
    // Set before the loop, because a screen without a controller of its own falls back to Instance
    // inside Activate and Deactivate.
    Instance = this;
    allElements.clear();
    for (MainMenuUIElement* element : world().FindObjectsOfType<MainMenuUIElement>(true)) {
        allElements.emplace_back(element);
        element->type == startElement ? element->Activate() : element->Deactivate();
    }
    if (!current) current = GetElement(startElement);
}

void MainMenuUIController::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

MainMenuUIElement* MainMenuUIController::GetElement(UIElements type) const {
    if (type == UIElements::None) return nullptr;
    for (const auto& element : allElements)
        if (element && element->type == type) return element.Get();
    return nullptr;
}

void MainMenuUIController::TryActivateElement(UIElements type) {
    MainMenuUIElement* element = GetElement(type);
    // Without the second test, asking for the shown screen would push it onto its own back stack.
    if (!element || element == current.Get()) return;
    if (MainMenuUIElement* shown = current.Get()) {
        // Going from MainMenu to Options to Options_Gameplay leaves [MainMenu, Options] here, so
        // GoBack returns to Options first.
        previouslyOpen.emplace_back(shown);
        shown->Deactivate();
    }
    current = element;
    element->Activate();
    UIGroupChanged.Invoke(type);
}

void MainMenuUIController::GoBack() {
    if (previouslyOpen.empty()) return;
    MainMenuUIElement* back = previouslyOpen.back().Get();
    previouslyOpen.pop_back();
    if (!back) return;
    // The screen being left is not pushed, so going back only ever shortens the stack.
    if (MainMenuUIElement* shown = current.Get()) shown->Deactivate();
    back->Activate();
    current = back;
    UIGroupChanged.Invoke(back->type);
}

void MainMenuUIController::ActivateLoadingScreen() {
    if (LoadingScreen) LoadingScreen->SetActive(true);
}

ENGINE_COMPONENT(MainMenuUIController);

}  // namespace game
