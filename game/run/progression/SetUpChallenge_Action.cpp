// The start of a run's challenge.
#include "game/run/progression/SetUpChallenge_Action.h"

#include "engine/core/TypeRegistry.h"
#include "game/run/progression/ChallengeRunController.h"

namespace game {

// Starts the run's challenge through the registry, handing it the progression so that the registry
// can work with the run; without a registry the step does nothing.
void SetUpChallenge_Action::Read(engine::FieldReader& r) {
    ProgressionAction::Read(r);
    r.Required("ChallengeRunController", ChallengeRunController);
}

void SetUpChallenge_Action::DoAction(GameProgressionController& progression, MainGameLevelMapController*) {
    if (ChallengeRunController) ChallengeRunController->StartChallenge(&progression);
}

ENGINE_ASSET(SetUpChallenge_Action);

}  // namespace game
