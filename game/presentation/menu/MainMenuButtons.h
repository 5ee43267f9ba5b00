// The small controls of the main menu: a button that opens a screen, the back button, an object shown only
// on some screens, the win-streak label, the control that deletes the saved run and a button gated by an
// achievement. Each binds itself to the UI button on its own object (or the one named), as noted.
#pragma once

#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/meta/achievements/AchievementsController.h"
#include "game/presentation/menu/MainMenuUIElement.h"

namespace game {

// Opens the screen `el`; a click on the button of its own object does so.
//   {"type": "MainMenuUI_TransitionButton", "el": "Options"}
class MainMenuUI_TransitionButton : public engine::Component {
public:
    UIElements el = UIElements::None;
    void Read(engine::FieldReader& r) override;
    void DoTransition() { MainMenuUIElement::RequestActivation(el); }

protected:
    void Awake() override;
};

// Back to the screen shown before, on a click of the button of its own object.
class MainMenu_BackButton : public engine::Component {
public:
    engine::Ref<engine::Button> button;  // found on its own object when it starts, when not set

    void Read(engine::FieldReader& r) override;

protected:
    void Start() override;
};

// Shows its object exactly while the menu shows one of the screens `typeTpLookFor`.
class MainMenu_LookForGroup_Element : public engine::Component {
public:
    std::vector<UIElements> typeTpLookFor;
    void Read(engine::FieldReader& r) override;
    void OnElChanged(UIElements type);

protected:
    void Start() override;
};

// Shows the lifetime win streak (a signed number) in the label on its own object, when it starts; "0"
// without lifetime statistics.
class WinstreakText : public engine::Component {
protected:
    void Start() override;
};

// Deletes the saved run; a click on the button of its own object does so.
class DeleteSaveData_MenuUI : public engine::Component {
public:
    void DeleteSaveData();

protected:
    void Start() override;
};

// A button that works only once an achievement is unlocked (with `reverse`, only before): otherwise it is
// hidden (`disableButton`) or made non-interactable, when it starts.
class AchievementNeeded_Button : public engine::Component {
public:
    engine::AssetRef<game::Achievment> Achievment;
    engine::AssetRef<game::AchievementsController> AchievementsController;
    engine::Ref<engine::Button> Button;
    bool disableButton = false;
    bool reverse = false;

    void Read(engine::FieldReader& r) override;
    bool CanActivate() const;

protected:
    void Start() override;
};

}  // namespace game
