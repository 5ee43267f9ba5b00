// Universal_StartRunButton: the start control of the preparation screen: it starts the run that the
// run-start agent names. A normal run of a campaign goes through the campaign's start button, a challenge
// run is started with its challenge and campaign in the registry; a daily or weekly run through the start
// button of that timed run (any UI button whose click starts it). Without an agent nothing happens.
//   {"type": "Universal_StartRunButton", "StartCampaignButton": "../StartRun/Normal",
//    "ChallengeRunController": "challenges/Registry", "loader": "Loader"}
#pragma once

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace game {

class ChallengeRunController;
class SceneLoader;
class StartCampaignButton;

class Universal_StartRunButton : public engine::Component {
public:
    engine::Ref<game::StartCampaignButton> StartCampaignButton;
    engine::Ref<engine::Button> WeeklyRunSrartButton, DailyRunSrartButton;
    engine::AssetRef<game::ChallengeRunController> ChallengeRunController;  // for a challenge run
    engine::Ref<SceneLoader> loader;                                        // for a challenge run
    engine::Ref<engine::Button> button;  // own object's when not set: its click starts the run

    void Read(engine::FieldReader& r) override;

    void StartRun();

protected:
    void Start() override;
};

}  // namespace game
