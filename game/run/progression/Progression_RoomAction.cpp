// The room steps' common part.
#include "game/run/progression/Progression_RoomAction.h"

#include "game/foundation/localization/MainLocalizationController.h"
#include "game/run/progression/GameProgressionController.h"
#include "game/run/progression/OneTimeListener.h"

namespace game {

// Defers a room's opening to the end of the fade-in, with the derived step supplying both the room
// and its text key.
void Progression_RoomAction::DoAction(GameProgressionController& progression, MainGameLevelMapController*) {
    controller = &progression;
    // The progression owns the listener but the lambda captures this step, so the step must stay
    // alive until the fade-in ends.
    AddOneTimeListener(progression.transitionFadeInEnd, progression,
                       [this](GameProgressionController& p) { OpenRoom(p); });
}

std::string Progression_RoomAction::GetTransitionName(GameProgressionController&) {
    return MainLocalizationController::GetString(TextKey());
}

}  // namespace game
