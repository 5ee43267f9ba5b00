// The treasure step.
#include "game/run/progression/Progression_LoadTreasureRoom.h"

#include "engine/core/TypeRegistry.h"
#include "game/run/progression/GameProgressionController.h"
#include "game/run/progression/OneTimeListener.h"
#include "game/run/shop/TreasureRoomController.h"

namespace game {

// Opens the treasure window after the fade-in and lets the player's choice end the step.
void Progression_LoadTreasureRoom::OpenRoom(GameProgressionController& progression) {
    TreasureRoomController* treasure = progression.TreasureRoomController.Get();
    if (!treasure) return;
    // The progression owns the listener, so its captured reference is not used after it is
    // destroyed. The window closes before the next step begins.
    AddOneTimeListener(treasure->ItemSelected, progression, [&progression, treasure] {
        treasure->CloseWindow();
        progression.LoadNextStep();
    });
    treasure->CreateWindow();
}

ENGINE_ASSET(Progression_LoadTreasureRoom);

}  // namespace game
