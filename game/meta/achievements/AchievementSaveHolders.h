// The achievements' profile records:
// - AchievementsSaveDataHolder ("Achievements", order 1): the ids of the unlocked achievements. Its wake step
//   loads the registry and its start step wakes the achievements; every new unlock is stored at once. It is
//   the run's IAchievementsController, the registry's stand-in among the scene's objects.
// - UnlocksSaveLoadDataHolder ("Unlocks", order -1): no fields; it empties the unlocked-item registry at
//   set-up, before the unlocked achievements grant their items again.
#pragma once

#include "engine/core/Assets.h"
#include "game/foundation/profile/ProfileRecords.h"
#include "game/foundation/profile/SaveLoadComponent.h"
#include "game/run/endofrun/IAchievementsController.h"

namespace game {

class AchievementsController;
class Achievment;
class UnlockControllerData_SO;

class AchievementsSaveDataHolder : public SaveLoadComponent<AchievementSaveData>,
                                   public IAchievementsController {
public:
    engine::AssetRef<AchievementsController> AchivementsController;

    void Read(engine::FieldReader& r) override;
    void SetUp(SaveLoadController&) override;
    void OnAwake(SaveLoadController& store) override;
    void OnStart(SaveLoadController& store) override;

    // Stores the registry's unlocked ids.
    void OnNewAchievementUnlock(Achievment& achievement);
    void UpdateUnlockedAchievements(const std::vector<Achievment*>& unlocked);
    // Forgets every unlock and stores that.
    void ClearAllData();

    // IAchievementsController
    void AddNewAchievmentUnlockedListener(const engine::Object& owner,
                                          std::function<void(IRunAchievement&)> listener) override;
    void RemoveNewAchievmentUnlockedListeners(const engine::Object& owner) override;
    IRunAchievement* GetAchievment(int id) override;

private:
    SaveLoadController* store_ = nullptr;
};

class UnlocksSaveLoadDataHolder : public SaveLoadComponent<SaveData> {
public:
    engine::AssetRef<game::UnlockControllerData_SO> UnlockControllerData_SO;

    void Read(engine::FieldReader& r) override;
    void SetUp(SaveLoadController&) override;
};

}  // namespace game
