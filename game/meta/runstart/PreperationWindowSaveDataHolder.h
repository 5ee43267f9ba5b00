// The profile record "PreperationWindow": for each kind of preparation item the copies bought so far, the
// copies owned and not marked, and whether one copy is marked for the next run. A holder under the profile
// store in the boot scene.
#pragma once

#include "game/foundation/profile/ProfileRecords.h"
#include "game/foundation/profile/SaveLoadComponent.h"

namespace game {

class PreperationWindowSaveDataHolder : public SaveLoadComponent<PreperationWindowSaveData> {
public:
    void SetUp(SaveLoadController&) override { saveName = "PreperationWindow"; }

    // The entry of that kind in the record, or null.
    PrepElementData* Find(PreperationElementType type);
    // The holder in the profile store, or null.
    static PreperationWindowSaveDataHolder* Find();
};

}  // namespace game
