// The step among the progression's essential actions that starts the run's challenge (or the plain run):
// the registry wires the run's end events and raises ChallengeStarted.
//
// Minimal for now: the start of the run. The challenges' owner completes it (applying the current
// challenge's overrides, hiding shops and treasure rooms).
#pragma once

#include "engine/core/Assets.h"
#include "game/run/campaign/ProgressionAction.h"

namespace game {

class ChallengeRunController;

class SetUpChallenge_Action : public ProgressionAction {
public:
    engine::AssetRef<game::ChallengeRunController> ChallengeRunController;

    void Read(engine::FieldReader& r) override;
    void DoAction(GameProgressionController& progression, MainGameLevelMapController* main) override;
};

}  // namespace game
