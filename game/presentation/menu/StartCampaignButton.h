// A button that starts a new run of its campaign (a new run replaces the saved one).
//   {"type": "StartCampaignButton", "Campaign": "campaigns/Normal_C", "Button": ".", "loader": "Loader",
//    "ChallengeRunController": "challenges/Registry", "startOnClick": true}
// With `startOnClick` its click starts the run at once; without it (the flow with a preparation screen) its
// click names the run in the run-start agent and opens the screen of the transition button on its object,
// and the start comes later through OnClick.
#pragma once

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace game {

class ChallengeRunController;
class CompainLevelsData_SO;
class MainMenuUIController;
class SceneLoader;

class StartCampaignButton : public engine::Component {
public:
    engine::AssetRef<CompainLevelsData_SO> Campaign;
    engine::Ref<engine::Button> Button;  // own object's when not set
    engine::Ref<game::MainMenuUIController> MainMenuUIController;
    engine::AssetRef<game::ChallengeRunController> ChallengeRunController;
    engine::Ref<SceneLoader> loader;
    bool startOnClick = true;

    void Read(engine::FieldReader& r) override;

    // Starts a new run of the campaign.
    void OnClick();
    // Names the run in the run-start agent, then opens the transition button's screen.
    void OnClick_Two();
    // The run-start agent's run := a normal run of the campaign; nothing without an agent.
    void SetAgent();

protected:
    void Start() override;
};

}  // namespace game
