// A present of random passive items for the next run, kept in the profile ("PresentSaveData"): when a fresh
// run starts (without a challenge, or with any when `giveOnChallenge`), the present's items are drawn from
// the passive items of the treasure pool, given to the player and taken out of the pools.
#pragma once

#include "engine/core/Assets.h"
#include "engine/core/Ref.h"
#include "game/foundation/profile/ProfileRecords.h"
#include "game/foundation/profile/SaveLoadComponent.h"
#include "game/foundation/runsave/GameLevelSaveLoadController.h"

namespace game {

class ChallengeRunData;
class IChallengeRegistry;

class PresentItem_SaveLoad : public SaveLoadComponent<PresentSaveData> {
public:
    engine::AssetRef<IChallengeRegistry> ChallengeRunController;
    bool giveOnChallenge = false;
    engine::Ref<game::GameLevelSaveLoadController> GameLevelSaveLoadController;

    void Read(engine::FieldReader& r) override;
    void SetUp(SaveLoadController&) override { saveName = "PresentSaveData"; }
    void OnStart(SaveLoadController& store) override;

    // At a run's start: the present, unless the run was continued.
    void OnStartRun(const ChallengeRunData* challenge);
    // Gives the present (nothing without one) and clears it.
    void AddRandomItem();
};

}  // namespace game
