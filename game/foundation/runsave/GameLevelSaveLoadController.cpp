// The run save's holder: full saves, mid-level updates and deletion.
#include "game/foundation/runsave/GameLevelSaveLoadController.h"

#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "game/foundation/random/GameRandom.h"
#include "game/foundation/records/WorldClock.h"

namespace game {

// Fills, stamps and drops the record of the run in progress. The two static events reach the save
// users, which change their parts in that record while Invoke runs; the holder then adds the
// values that belong to no single part.
engine::Event<> GameLevelSaveLoadController::GameSaveEvent;
engine::Event<> GameLevelSaveLoadController::GameMidLevelSaveEvent;

void GameLevelSaveLoadController::SaveGame(SaveLoadController& store) {
    GameSaveEvent.Invoke();
    GameLevelSaveLoadData& record = GetSaveData();
    record.saveDate = UtcNow(world());
    // Read after the event, so a draw made while a user builds its part is already counted in the
    // stored state.
    record.LevelGenSeed = GameRandom::FindStateOrCreate(GameRandom::RandomType::levelGen);
    record.itemPoolingSeed = GameRandom::FindStateOrCreate(GameRandom::RandomType::itemPooling);
    Save_SaveData(store);
}

void GameLevelSaveLoadController::SaveGame(SaveLoadController& store, bool isMidLevel) {
    if (!isMidLevel) {
        SaveGame(store);
        store.WriteAllDataToDisk();
        return;
    }
    GameMidLevelSaveEvent.Invoke();
    // Only the date moves here; both stream states stay those of the last full save.
    GetSaveData().saveDate = UtcNow(world());
}

void GameLevelSaveLoadController::DeleteSaveData(SaveLoadController& store) {
    store.RemoveSaveData(saveString);
    saveData.reset();
    store.WriteAllDataToDisk();
}

void GameLevelSaveLoadController::ResetData(SaveLoadController& store) {
    SaveLoadComponent::ResetData(store);
    GetSaveData().hasGameLevelSave = true;
}

bool GameLevelSaveLoadController::HasSaveData() const {
    // The base test comes first, so saveData is not dereferenced when it fails.
    return SaveLoadComponent::HasSaveData() && saveData->HasRun();
}

ENGINE_COMPONENT(GameLevelSaveLoadController);

}  // namespace game
