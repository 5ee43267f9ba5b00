// The treasure step.
#include "game/run/Progression_LoadTreasureRoom.h"

#include "engine/core/TypeRegistry.h"
#include "game/foundation/MainLocalizationController.h"
#include "game/run/GameProgressionController.h"
#include "game/run/OneTimeListener.h"
#include "game/run/TreasureRoomController.h"

namespace game {

// Chains two one-time listeners: the end of the transition's fade-in opens the treasure window,
// and the player's selection closes it and loads the next step. DoAction itself returns right
// after registering the first.
void Progression_LoadTreasureRoom::DoAction(GameProgressionController& progression,
                                            MainGameLevelMapController*) {
    controller = &progression;
    AddOneTimeListener(progression.transitionFadeInEnd, progression, [](GameProgressionController& p) {
        TreasureRoomController* treasure = p.TreasureRoomController.Get();
        if (!treasure) return;
        // Added before CreateWindow, so a selection raised while the window opens still counts.
        AddOneTimeListener(treasure->ItemSelected, p, [&p, treasure] {
            // The window is closed before the next step starts, which may begin another
            // transition.
            treasure->CloseWindow();
            p.LoadNextStep();
        });
        treasure->CreateWindow();
    });
}

std::string Progression_LoadTreasureRoom::GetTransitionName(GameProgressionController&) {
    return MainLocalizationController::GetString(kTextKey);
}

ENGINE_ASSET(Progression_LoadTreasureRoom);

}  // namespace game
