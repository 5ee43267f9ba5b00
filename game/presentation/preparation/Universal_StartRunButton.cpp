// Starting the run the agent names.
#include "game/presentation/preparation/Universal_StartRunButton.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "game/meta/runstart/RunStartDataAgent.h"
#include "game/presentation/menu/RunStart.h"
#include "game/presentation/menu/StartCampaignButton.h"
#include "game/presentation/ui/SceneLoader.h"
#include "game/run/challenges/ChallengeRunController.h"

namespace game {

// Turns a click into a run start by reading the run type, challenge and campaign from
// RunStartDataAgent::Instance at that moment. Start binds the click to StartRun, which either
// passes it on to another start button or calls StartNewRun itself.
void Universal_StartRunButton::Read(engine::FieldReader& r) {
    r.Field("StartCampaignButton", StartCampaignButton);
    r.Field("WeeklyRunSrartButton", WeeklyRunSrartButton);
    r.Field("DailyRunSrartButton", DailyRunSrartButton);
    r.Field("ChallengeRunController", ChallengeRunController);
    r.Field("loader", loader);
    r.Field("button", button);
}

void Universal_StartRunButton::Start() {
    // A button set in the fields wins over the one on this object; with neither, no click is
    // bound.
    if (!button) button = GetComponent<engine::Button>();
    if (button) button->onClick.Add(*this, [this] { StartRun(); });
}

void Universal_StartRunButton::StartRun() {
    const RunStartDataAgent* agent = RunStartDataAgent::Instance;
    if (!agent) return;
    switch (agent->runType) {
        case RunStartDataAgent::RunType::weekly:
            if (WeeklyRunSrartButton) WeeklyRunSrartButton->onClick.Invoke();
            // Returns even when no weekly button is set, so a timed run never falls through to the
            // normal start below.
            return;
        case RunStartDataAgent::RunType::daily:
            if (DailyRunSrartButton) DailyRunSrartButton->onClick.Invoke();
            return;
        case RunStartDataAgent::RunType::normal: break;
    }
    // A challenge skips this branch even if a campaign is set too. The agent's campaign is written
    // to the button before OnClick runs, replacing whatever campaign the button held.
    if (!agent->challenge && StartCampaignButton) {
        StartCampaignButton->Campaign = agent->campaign;
        StartCampaignButton->OnClick();
        return;
    }
    StartNewRun(world(), {ChallengeRunController.Get(), agent->challenge.Get(), agent->campaign.Get(), nullptr,
                          loader.Get()});
}

ENGINE_COMPONENT(Universal_StartRunButton);

}  // namespace game
