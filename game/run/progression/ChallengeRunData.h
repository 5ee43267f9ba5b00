// A challenge: a rule set that rewrites a run (its own campaign, item pools, start values, ...).
//
// Minimal for now: what the run reads of the current challenge (its id, campaign, its pool list and whether
// the profile's unlocked items join its pools) and the set-up hook. The challenges' owner completes it.
#pragma once

#include <string>

#include "engine/core/Assets.h"

namespace game {

class CompainLevelsData_SO;
class GameProgressionController;
class ItemHolder_SO;
class MainGameLevelMapController;

class ChallengeRunData : public engine::DataAsset {
public:
    int challengeId = 0;  // the stable key kept in saves ("id" in content; DataAsset::id names the asset)
    std::string Name;
    engine::AssetRef<CompainLevelsData_SO> Compain;
    bool UsesUnlocks = false;
    engine::AssetRef<ItemHolder_SO> challengeItemPool;  // replaces the default pools on a fresh run

    void Read(engine::FieldReader& r) override;

    // The challenge's own set-up when its run starts; nothing by default.
    virtual void OnSetUp(GameProgressionController& progression, MainGameLevelMapController* main) {
        (void)progression, (void)main;
    }
};

}  // namespace game
