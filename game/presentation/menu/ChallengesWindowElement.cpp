// A challenge's tile on the way to the preparation screen.
#include "game/presentation/menu/ChallengesWindowElement.h"

#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/foundation/localization/MainLocalizationController.h"
#include "game/meta/runstart/RunStartDataAgent.h"
#include "game/presentation/menu/MainMenuButtons.h"
#include "game/presentation/ui/TouchSelectButton.h"
#include "game/run/campaign/CompainLevelsData_SO.h"
#include "game/run/challenges/ChallengeRunController.h"
#include "game/run/challenges/ChallengeRunData.h"
#include "game/run/challenges/ChallengeRunDescriptionHolder.h"

namespace game {

namespace {

// Runs a challenge tile from selection to the preparation screen. Awake looks up once whether the
// challenge is unlocked and completed, and hooks up the select and start buttons. Selecting an
// unlocked tile shows its description and start button, and deselecting hides them. The start
// click stores the challenge and a campaign in RunStartDataAgent, then triggers the transition.
void Show(engine::Component* part, bool shown) {
    if (part) part->gameObject().SetActive(shown);
}

}  // namespace

void ChallengesWindowElement::Read(engine::FieldReader& r) {
    r.Field("challenge", challenge);
    r.Field("ChallengeRunController", ChallengeRunController);
    r.Field("touchButton", touchButton);
    r.Field("checkmark", checkmark);
    r.Field("locked", locked);
    r.Field("nameText", nameText);
    r.Field("descriptionText", descriptionText);
    r.Field("lockedText", lockedText);
    r.Field("startButton", startButton);
    r.Field("ChallengeRunDescriptionHolder", ChallengeRunDescriptionHolder);
    r.Field("TransitionButton", TransitionButton);
}

void ChallengesWindowElement::Awake() {
    touchButton = GetComponent<TouchSelectButton>();
    if (!TransitionButton) TransitionButton = GetComponent<MainMenuUI_TransitionButton>();
    if (TouchSelectButton* touch = touchButton.Get()) {
        touch->OnSelect.Add(*this, [this] { OnSelect(); });
        touch->OnDeSelect.Add(*this, [this] { OnDeselect(); });
    }
    if (challenge) {
        const std::vector<std::string> ids = challenge->GetLocalizationIDs();
        // The first localization id is the one for the name; a challenge without ids shows its raw
        // Name.
        if (nameText) nameText->SetText(ids.empty() ? challenge->Name : MainLocalizationController::GetString(ids.front()));
        // Without a registry both flags keep their initial values, and the marks below follow
        // those.
        if (ChallengeRunController) {
            isUnlocked = ChallengeRunController->IsChallangeUnlocked(challenge.Get());
            isCompleted = ChallengeRunController->IsChallengeComplete(challenge.Get());
        }
    }
    // Both marks are set here once; a challenge completed or unlocked later does not change a tile
    // that is already awake.
    if (checkmark) checkmark->SetActive(isCompleted);
    if (locked) locked->SetActive(!isUnlocked);
    if (startButton) startButton->onClick.Add(*this, [this] { OnClick(); });
    // Starts the tile in its deselected state, so the details stay hidden until it is picked.
    OnDeselect();
}

void ChallengesWindowElement::OnDeselect() {
    Show(descriptionText.Get(), false);
    Show(lockedText.Get(), false);
    Show(startButton.Get(), false);
}

void ChallengesWindowElement::OnSelect() {
    // Returning here leaves a locked tile's start button hidden, which is how the lock holds back
    // OnClick.
    if (!isUnlocked) return;
    if (descriptionText) {
        // Without a challenge or a description holder the text keeps its current wording and is
        // still shown.
        if (challenge && ChallengeRunDescriptionHolder)
            descriptionText->SetText(
                MainLocalizationController::GetString(ChallengeRunDescriptionHolder->GetLocalizationId(challenge.Get())));
        Show(descriptionText.Get(), true);
    }
    Show(startButton.Get(), true);
}

void ChallengesWindowElement::OnClick() {
    // TouchSelected is shared by the select buttons, so a click counts only while this tile is the
    // selected one. A tile without a select button does not start anything.
    if (!touchButton || TouchSelectButton::TouchSelected.Get() != touchButton.Get()) return;
    // Filled in before the transition so that the choice is in place when the next screen opens.
    // The challenge's own campaign replaces the agent's; default_compain steps in only when
    // neither has one. Without an agent the transition still runs.
    if (RunStartDataAgent* agent = RunStartDataAgent::Instance) {
        agent->runType = RunStartDataAgent::RunType::normal;
        agent->challenge.Set(challenge.Get());
        // A challenge without a campaign of its own is played on the campaign the run would have had.
        if (challenge && challenge->Compain)
            agent->campaign.Set(challenge->Compain.Get());
        else if (!agent->campaign && ChallengeRunController)
            agent->campaign.Set(ChallengeRunController->default_compain.Get());
    }
    if (TransitionButton) TransitionButton->DoTransition();
}

ENGINE_COMPONENT(ChallengesWindowElement);

}  // namespace game
