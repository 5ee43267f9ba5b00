// The main menu's screen stack: one screen is shown at a time; asking for another hides the current one and
// keeps it on a back stack, and Back returns to it. Every change is announced on UIGroupChanged.
//
// To add a screen to the menu: give the scene an object with a MainMenuUIElement naming its UIElements
// value (a Menu_Navigation_Element on it makes it work with keys and gamepads), and a button with a
// MainMenuUI_TransitionButton naming that value where the screen is reached from; a MainMenu_BackButton
// inside the screen leads back. The controller finds every screen of its scene when it wakes.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/presentation/menu/MainMenuUIElement.h"

namespace game {

class MainMenuUIController : public engine::Component {
public:
    using UIElements = game::UIElements;
    enum class BackgoundType : std::int32_t { regular = 0, large = 1 };  // declared; nothing reads it

    static inline MainMenuUIController* Instance = nullptr;  // the last controller that woke
    // After every screen change made through the stack, with the new screen's type.
    static inline engine::Event<UIElements> UIGroupChanged;

    std::vector<engine::Ref<MainMenuUIElement>> allElements;  // every screen of the scene, found when it wakes
    UIElements startElement = UIElements::MainMenu;
    engine::Ref<engine::GameObject> LoadingScreen;             // shown just before a scene load
    bool isLargeBG = false;                                    // designer data, not read
    engine::Ref<engine::Component> MainMenuAnimationsController;  // designer data, not read
    std::vector<engine::Ref<MainMenuUIElement>> previouslyOpen;   // the back stack, top last
    engine::Ref<MainMenuUIElement> current;                       // the screen shown now

    void Read(engine::FieldReader& r) override;

    // The first screen of that type, or null (always null for None).
    MainMenuUIElement* GetElement(UIElements type) const;
    // Shows the screen of that type, keeping the current one on the back stack; asking for the screen
    // already shown, or for a type no screen has, changes nothing.
    void TryActivateElement(UIElements element);
    // Back to the screen shown before; nothing on the first screen.
    void GoBack();
    void ActivateLoadingScreen();

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace game
