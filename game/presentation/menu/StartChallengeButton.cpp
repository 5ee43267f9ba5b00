// A challenge's tile and start button.
#include "game/presentation/menu/StartChallengeButton.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "game/foundation/localization/MainLocalizationController.h"
#include "game/meta/runstart/RunStartDataAgent.h"
#include "game/presentation/hud/ItemDescriptionTextController.h"
#include "game/presentation/menu/MainMenuButtons.h"
#include "game/presentation/menu/MainMenuUIController.h"
#include "game/presentation/menu/RunStart.h"
#include "game/presentation/ui/SceneLoader.h"
#include "game/run/campaign/CompainLevelsData_SO.h"
#include "game/run/challenges/ChallengeRunController.h"
#include "game/run/challenges/ChallengeRunData.h"
#include "game/run/challenges/ChallengeRunDescriptionHolder.h"

namespace game {

namespace {

// Fills a challenge tile, enables or disables its button and turns a click into a run or a
// handover to the run-start agent. SetUP stores the challenge, which OnClick, SetAgent and the
// hover handler read later. The button is looked up on demand through TheButton, so SetUP can
// enable or disable it even before Awake has subscribed to it. The tile and the hover panel take
// the name from the same helper and therefore agree.
void SetText(engine::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}

std::string NameOf(const ChallengeRunData& challenge) {
    // Only the first localization id supplies the name; a challenge without ids falls back to its
    // raw Name instead of reading the front of an empty list.
    const std::vector<std::string> ids = challenge.GetLocalizationIDs();
    return ids.empty() ? challenge.Name : MainLocalizationController::GetString(ids.front());
}

}  // namespace

void StartChallengeButton::Read(engine::FieldReader& r) {
    r.Field("ChallengeRunData", ChallengeRunData);
    r.Field("ChallengeRunDescriptionHolder", ChallengeRunDescriptionHolder);
    r.Field("Campaign", Campaign);
    r.Field("backText", backText);
    r.Field("image", image);
    r.Field("Button", Button);
    r.Field("Cross", Cross);
    r.Field("EX", EX);
    r.Field("cahllengeName", cahllengeName);
    r.Field("description", description);
    r.Field("MainMenuUIController", MainMenuUIController);
    r.Field("ChallengeRunController", ChallengeRunController);
    r.Field("loader", loader);
    r.Field("startOnClick", startOnClick);
}

engine::Button* StartChallengeButton::TheButton() {
    // The found button is kept in the field, so the lookup is not repeated once it succeeds. The
    // result is null when the object has no button either, which is why the callers check it.
    if (!Button) Button = GetComponent<engine::Button>();
    return Button.Get();
}

void StartChallengeButton::Awake() {
    if (engine::Button* button = TheButton())
        button->onClick.Add(*this, [this] { startOnClick ? OnClick() : SetAgent(); });
}

void StartChallengeButton::SetUP(game::ChallengeRunData* data, bool completed, bool unlocked) {
    // Both marks go off first and come back on only for a completed challenge, so a tile that is
    // set up again does not keep the mark of its previous challenge.
    for (engine::GameObject* mark : {Cross.Get(), EX.Get()})
        if (mark) mark->SetActive(false);
    ChallengeRunData.Set(data);
    isCompleted = completed;
    isUnlocked = unlocked;
    // With null data the texts stay as they are, while the flags, the marks and the button's state
    // are still updated.
    if (data) {
        SetText(cahllengeName.Get(), NameOf(*data));
        if (description && ChallengeRunDescriptionHolder)
            SetText(description.Get(),
                    MainLocalizationController::GetString(ChallengeRunDescriptionHolder->GetLocalizationId(data)));
    }
    if (completed)
        for (engine::GameObject* mark : {Cross.Get(), EX.Get()})
            if (mark) mark->SetActive(true);
    unlocked ? EnableButton() : DisableButton();
}

void StartChallengeButton::EnableButton() {
    if (engine::Button* button = TheButton()) button->interactable = true;
}

void StartChallengeButton::DisableButton() {
    if (engine::Button* button = TheButton()) button->interactable = false;
}

void StartChallengeButton::OnClick() {
    // Stops here because a null challenge is what StartCampaignButton passes for a plain campaign
    // run.
    if (!ChallengeRunData) return engine::Log::Error("Challange in not set");
    StartNewRun(world(), {ChallengeRunController.Get(), ChallengeRunData.Get(), Campaign.Get(),
                          MainMenuUIController.Get(), loader.Get()});
}

void StartChallengeButton::SetAgent() {
    RunStartDataAgent* agent = RunStartDataAgent::Instance;
    // A missing agent also stops the transition, unlike in StartCampaignButton::OnClick_Two, which
    // requests its screen regardless.
    if (!agent) return;
    agent->challenge.Set(ChallengeRunData.Get());
    agent->runType = RunStartDataAgent::RunType::normal;
    if (auto* transition = GetComponent<MainMenuUI_TransitionButton>()) transition->DoTransition();
}

void StartChallengeButton::OnPointerEnter(const engine::PointerEventData&) {
    ItemDescriptionTextController* panel = backText.Get();
    if (!panel || !ChallengeRunData) return;
    panel->SetName(NameOf(*ChallengeRunData));
    if (ChallengeRunDescriptionHolder)
        panel->SetDescription(
            MainLocalizationController::GetString(ChallengeRunDescriptionHolder->GetLocalizationId(ChallengeRunData.Get())));
    // Uses the flag stored by the last SetUP; until then isUnlocked is false and the tile counts
    // as locked.
    isUnlocked ? panel->RemoveUnlocks() : panel->SetUnlock(false);
    // Shown after the name is filled in, so the panel does not appear with the name of the tile
    // pointed at before.
    panel->gameObject().SetActive(true);
}

void StartChallengeButton::OnPointerExit(const engine::PointerEventData&) {
    if (backText) backText->gameObject().SetActive(false);
}

ENGINE_COMPONENT(StartChallengeButton);

}  // namespace game
