// The holder of the profile's "Challenges" record: the ids of the completed and of the unlocked challenges,
// each in the order it happened. When the record wakes (after the profile is loaded) it fills the registry's
// completed and unlocked lists; the registry writes the ids back through UpdateCompleteedChalanges and
// UpdateUnlocks, which change the record in memory only.
#pragma once

#include <vector>

#include "engine/core/Assets.h"
#include "game/foundation/profile/ProfileRecords.h"
#include "game/foundation/profile/SaveLoadComponent.h"

namespace game {

class ChallengeRunController;
class ChallengeRunData;

class ChallengesSaveDataHolder : public SaveLoadComponent<ChallengesSaveData> {
public:
    static constexpr const char* SaveDataName = "Challenges";
    static constexpr int order = 2;

    SaveLoadController* controller = nullptr;  // the profile store, taken at set-up
    engine::AssetRef<game::ChallengeRunController> ChallengeRunController;

    void Read(engine::FieldReader& r) override;
    void SetUp(SaveLoadController& store) override;
    void OnAwake(SaveLoadController& store) override;

    void UpdateCompleteedChalanges(const std::vector<ChallengeRunData*>& challenges);
    void UpdateUnlocks(const std::vector<ChallengeRunData*>& challenges);
    // Empties both lists (the registry's too) and saves the record.
    void ClearAllData();
};

}  // namespace game
