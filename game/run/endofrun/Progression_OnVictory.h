// The step after a campaign's last one: when its transition ends, the HUD's victory screen shows the run's
// statistics and the run is completed (OnRunCompleted: the run save goes, the win streak grows).
#pragma once

#include "game/run/campaign/ProgressionAction.h"

namespace game {

class Progression_OnVictory : public ProgressionAction {
public:
    void DoAction(GameProgressionController& progression, MainGameLevelMapController* main) override;
};

}  // namespace game
