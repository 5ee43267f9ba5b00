// Passing a hidden step over.
#include "game/run/challenges/SkipTransition_Action.h"

#include "engine/core/TypeRegistry.h"
#include "game/run/progression/GameProgressionController.h"

namespace game {

// Ends a hidden step the moment it begins by asking the progression for the next one, without
// touching the board.
void SkipTransition_Action::DoAction(GameProgressionController& progression, MainGameLevelMapController*) {
    progression.LoadNextStep();
}

ENGINE_ASSET(SkipTransition_Action);

}  // namespace game
