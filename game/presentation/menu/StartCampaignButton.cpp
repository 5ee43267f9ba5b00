// Starting a campaign run.
#include "game/presentation/menu/StartCampaignButton.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "game/meta/runstart/RunStartDataAgent.h"
#include "game/presentation/menu/MainMenuButtons.h"
#include "game/presentation/menu/MainMenuUIController.h"
#include "game/presentation/menu/RunStart.h"
#include "game/presentation/ui/SceneLoader.h"
#include "game/run/campaign/CompainLevelsData_SO.h"
#include "game/run/challenges/ChallengeRunController.h"

namespace game {

// Turns a click into one of two ways to begin the campaign: an immediate start through
// StartNewRun, or a handover to the run-start agent followed by a request for the transition's
// element. Start finds the button and subscribes to it. The way is chosen from startOnClick at the
// time of the click, so changing the flag later needs no new subscription.
void StartCampaignButton::Read(engine::FieldReader& r) {
    r.Field("Campaign", Campaign);
    r.Field("Button", Button);
    r.Field("MainMenuUIController", MainMenuUIController);
    r.Field("ChallengeRunController", ChallengeRunController);
    r.Field("loader", loader);
    r.Field("startOnClick", startOnClick);
}

void StartCampaignButton::Start() {
    if (!Button) Button = GetComponent<engine::Button>();
    if (Button) Button->onClick.Add(*this, [this] { startOnClick ? OnClick() : OnClick_Two(); });
}

void StartCampaignButton::OnClick() {
    // The null stands where a challenge tile passes its challenge, so this run has none.
    StartNewRun(world(), {ChallengeRunController.Get(), nullptr, Campaign.Get(), MainMenuUIController.Get(),
                          loader.Get()});
}

void StartCampaignButton::SetAgent() {
    if (RunStartDataAgent* agent = RunStartDataAgent::Instance)
        agent->SetUp(RunStartDataAgent::RunType::normal, Campaign.Get(), nullptr);
}

void StartCampaignButton::OnClick_Two() {
    // The agent is set before the request, so the run is already named when the screen comes up.
    SetAgent();
    if (auto* transition = GetComponent<MainMenuUI_TransitionButton>()) MainMenuUIElement::RequestActivation(transition->el);
}

ENGINE_COMPONENT(StartCampaignButton);

}  // namespace game
