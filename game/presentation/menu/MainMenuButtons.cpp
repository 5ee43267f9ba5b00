// The main menu's small controls.
#include "game/presentation/menu/MainMenuButtons.h"

#include <algorithm>
#include <string>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "game/foundation/localization/ITextLabel.h"
#include "game/foundation/profile/SaveLoadController.h"
#include "game/foundation/runsave/GameLevelSaveLoadController.h"
#include "game/presentation/menu/MainMenuUIController.h"
#include "game/run/endofrun/IWinStreak.h"

namespace game {

// Small menu components that mostly hook a UI button or label when they wake or start and pass the
// work on. Screen changes go through MainMenuUIController, either by a request for a screen or by
// GoBack, and its UIGroupChanged event comes back to the objects shown only on some screens. The
// save, win-streak and achievement controls ask their own services and cope when these are absent.
void MainMenuUI_TransitionButton::Read(engine::FieldReader& r) {
    r.Field("el", el);
}

void MainMenuUI_TransitionButton::Awake() {
    if (auto* button = GetComponent<engine::Button>()) button->onClick.Add(*this, [this] { DoTransition(); });
}

void MainMenu_BackButton::Read(engine::FieldReader& r) {
    r.Field("button", button);
}

void MainMenu_BackButton::Start() {
    if (!button) button = GetComponent<engine::Button>();
    if (button)
        button->onClick.Add(*this, [] {
            // The controller is looked up at the click, not at the start, so the button holds no
            // pointer that could outlive it.
            if (MainMenuUIController::Instance) MainMenuUIController::Instance->GoBack();
        });
}

void MainMenu_LookForGroup_Element::Read(engine::FieldReader& r) {
    r.Field("typeTpLookFor", typeTpLookFor);
}

void MainMenu_LookForGroup_Element::Start() {
    MainMenuUIController::UIGroupChanged.Add(*this, [this](UIElements type) { OnElChanged(type); });
    const MainMenuUIController* menu = MainMenuUIController::Instance;
    // The event reports only later changes, and the controller shows its start screen without
    // raising it, so the current screen is applied by hand.
    if (menu && menu->current) OnElChanged(menu->current->type);
}

void MainMenu_LookForGroup_Element::OnElChanged(UIElements type) {
    // An empty list matches no screen and so hides the object at every change.
    gameObject().SetActive(std::find(typeTpLookFor.begin(), typeTpLookFor.end(), type) != typeTpLookFor.end());
}

void WinstreakText::Start() {
    const IWinStreak* streak = IWinStreak::Find(world());
    // A negative streak keeps its sign: -2 is shown as "-2".
    if (auto* label = GetComponent<ITextLabel>()) label->SetText(std::to_string(streak ? streak->GetWinstreak() : 0));
}

void DeleteSaveData_MenuUI::Start() {
    if (auto* button = GetComponent<engine::Button>()) button->onClick.Add(*this, [this] { DeleteSaveData(); });
}

void DeleteSaveData_MenuUI::DeleteSaveData() {
    SaveLoadController* store = SaveLoadController::Instance;
    GameLevelSaveLoadController* run = nullptr;
    // Only the run's save is deleted; unlike StartNewRun, nothing here calls RemoveWinstreak.
    if (store && store->TryGetSaveLoadComponent(run)) run->DeleteSaveData(*store);
}

void AchievementNeeded_Button::Read(engine::FieldReader& r) {
    r.Field("Achievment", Achievment);
    r.Field("AchievementsController", AchievementsController);
    r.Field("Button", Button);
    r.Field("disableButton", disableButton);
    r.Field("reverse", reverse);
}

bool AchievementNeeded_Button::CanActivate() const {
    // Without a controller the achievement counts as locked.
    return AchievementsController && AchievementsController->IsUnlocked(Achievment.Get());
}

void AchievementNeeded_Button::Start() {
    if (!Button) return;
    // Equal values mean blocked: locked (false) with `reverse` false, or unlocked (true) with
    // `reverse` true. The two mixed cases leave the button usable. This is decided once, so a
    // later unlock does not change the button by itself.
    if (CanActivate() == reverse) {
        if (disableButton)
            Button->gameObject().SetActive(false);
        else
            Button->interactable = false;
        return;
    }
    Button->interactable = true;
}

ENGINE_COMPONENT(MainMenuUI_TransitionButton);
ENGINE_COMPONENT(MainMenu_BackButton);
ENGINE_COMPONENT(MainMenu_LookForGroup_Element);
ENGINE_COMPONENT(WinstreakText);
ENGINE_COMPONENT(DeleteSaveData_MenuUI);
ENGINE_COMPONENT(AchievementNeeded_Button);

}  // namespace game
