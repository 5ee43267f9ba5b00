// The preparation record.
#include "game/meta/runstart/PreperationWindowSaveDataHolder.h"

#include "engine/core/TypeRegistry.h"

namespace game {

// Looks up a kind's entry in the preparation record, and the holder itself through the profile
// store. The entry returned is the record's own, so writing to it changes what the next save
// stores.
PrepElementData* PreperationWindowSaveDataHolder::Find(PreperationElementType type) {
    for (PrepElementData& entry : GetSaveData().datas)
        if (entry.type == type) return &entry;
    return nullptr;
}

PreperationWindowSaveDataHolder* PreperationWindowSaveDataHolder::Find() {
    PreperationWindowSaveDataHolder* holder = nullptr;
    if (SaveLoadController* store = SaveLoadController::Instance) store->TryGetSaveLoadComponent(holder);
    return holder;
}

ENGINE_COMPONENT(PreperationWindowSaveDataHolder);

}  // namespace game
