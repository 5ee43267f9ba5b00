// Effects that grant once: the run save's just-loaded flag.
#include "game/run/items/ItemEffect.h"

#include "game/foundation/profile/SaveLoadController.h"
#include "game/foundation/runsave/GameLevelSaveLoadController.h"

namespace game {

bool GameLoadItemEffect::IsGameLoaded() const {
    GameLevelSaveLoadController* runSave = nullptr;
    if (!SaveLoadController::Instance || !SaveLoadController::Instance->TryGetSaveLoadComponent(runSave))
        return false;
    return runSave->GetSaveData().isGameJustLoaded;
}

}  // namespace game
