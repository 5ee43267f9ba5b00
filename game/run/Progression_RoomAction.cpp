// The room steps' common part.
#include "game/run/Progression_RoomAction.h"

#include "game/foundation/MainLocalizationController.h"
#include "game/run/GameProgressionController.h"
#include "game/run/OneTimeListener.h"

namespace game {

// Remembers the progression and defers OpenRoom to the end of the transition's fade-in; the
// concrete step supplies OpenRoom and the text key.
void Progression_RoomAction::DoAction(GameProgressionController& progression, MainGameLevelMapController*) {
    controller = &progression;
    // The one-time listener keeps this step from opening its room again on later transitions.
    AddOneTimeListener(progression.transitionFadeInEnd, progression,
                       [this](GameProgressionController& p) { OpenRoom(p); });
}

std::string Progression_RoomAction::GetTransitionName(GameProgressionController&) {
    return MainLocalizationController::GetString(TextKey());
}

}  // namespace game
