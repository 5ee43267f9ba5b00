// The "GamePlayOptions" holder.
#include "game/foundation/options/GamePlayOptions.h"

#include "engine/core/TypeRegistry.h"

namespace game {

void GamePlayOptions::OnAwake(SaveLoadController&) {
    if (hasData) return;
    data = GetSaveData();
    hasData = owner_ = true;
}

void GamePlayOptions::Save_SaveData(SaveLoadController& store) {
    if (hasData) {
        GamePlayOptionSaveData& record = GetSaveData();
        const bool loaded = record.isLoadedFromDisk, justLoaded = record.isGameJustLoaded;
        record = data;  // the switches; the record's load flags stay its own
        record.isLoadedFromDisk = loaded;
        record.isGameJustLoaded = justLoaded;
    }
    SaveLoadComponent::Save_SaveData(store);
}

// The process ends with the profile store: the next one starts from a profile again.
void GamePlayOptions::OnDestroy() {
    if (!owner_) return;
    data = GamePlayOptionSaveData();
    hasData = false;
}

ENGINE_COMPONENT(GamePlayOptions);

}  // namespace game
