// The autosave's wiring and its save and delete steps.
#include "game/foundation/runsave/AutoSaveController.h"

#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "game/foundation/runsave/GameLevelSaveLoadController.h"
#include "game/foundation/runsave/IGameProgressionController.h"
#include "game/foundation/runsave/IPlayerHPController.h"
#include "game/foundation/runsave/ReviveWindowEvents.h"
#include "game/foundation/runsave/UnsavedRunScene.h"

namespace game {

// Connects the run's events to the save and delete steps, which act through the holder that Start
// gets from the profile store. In a scene marked as unsaved nothing is subscribed and the holder
// stays null, so a direct call to a save step returns early too. A transition leads to a full
// save, damage to a mid-level update, and the end of a run or an opening revive window to a
// delete. The deletedSave flag ties these together: a delete sets it, and a full save clears it.
void AutoSaveController::Start() {
    // A scene whose run is never saved leaves the saved run alone: no save, no delete.
    if (UnsavedRunScene::InWorld(world())) return;
    progressionController = world().FindObjectOfType<IGameProgressionController>(true);
    PlayerHPController = world().FindObjectOfType<IPlayerHPController>(true);
    GameLevelSaveLoadController* holder = nullptr;
    if (SaveLoadController::Instance) SaveLoadController::Instance->TryGetSaveLoadComponent(holder);
    levelSaveController = holder;

    if (IGameProgressionController* progression = progressionController) {
        progression->AddTransitionStartedListener(*this, [this, progression] { SaveGame(progression); });
        progression->AddRunCompletedListener(*this, [this, progression] { DeleteSave(progression); });
        progression->AddRunFailedListener(*this, [this, progression] { DeleteSave(progression); });
    }
    ReviveWindowEvents::OnReviveStart.Add(*this, [this] { DeleteSave(); });
    if (PlayerHPController) PlayerHPController->AddAfterTakeDamageListener(*this, [this] { MidLevelSave(); });
    world().applicationPause.Add(*this, [this](bool paused) {
        if (paused) RequestWrite();
    });
}

void AutoSaveController::OnDestroy() {
    RequestWrite();
}

void AutoSaveController::RequestWrite() {
    // After a delete this requests nothing, since DeleteSaveData has already asked for its own
    // write.
    if (!deletedSave && SaveLoadController::Instance) SaveLoadController::Instance->WriteAllDataToDisk();
}

void AutoSaveController::SaveGame(IGameProgressionController*) {
    SaveGame();
}

void AutoSaveController::SaveGame() {
    if (!useSave || !levelSaveController || !SaveLoadController::Instance) return;
    levelSaveController->SaveGame(*SaveLoadController::Instance);
    // A saved run exists again: later damage lowers it, and a pause writes it.
    deletedSave = false;
    engine::Log::Info("AutoSave");
}

void AutoSaveController::MidLevelSave() {
    // Without the deletedSave test, damage taken after a delete would run the update on the empty
    // record that the holder starts on next use.
    if (!useSave || deletedSave || !levelSaveController || !SaveLoadController::Instance) return;
    levelSaveController->SaveGame(*SaveLoadController::Instance, true);
    engine::Log::Info("MidGameSave");
}

void AutoSaveController::DeleteSave(IGameProgressionController*) {
    DeleteSave();
}

void AutoSaveController::DeleteSave() {
    // Set before the holder is checked, so mid-level updates stop even when there is no holder to
    // delete from.
    deletedSave = true;
    if (levelSaveController && SaveLoadController::Instance)
        levelSaveController->DeleteSaveData(*SaveLoadController::Instance);
}

ENGINE_COMPONENT(AutoSaveController);

}  // namespace game
