// The achievements' profile records.
#include "game/meta/achievements/AchievementSaveHolders.h"

#include "engine/core/TypeRegistry.h"
#include "game/meta/achievements/AchievementsController.h"
#include "game/meta/achievements/UnlockControllerData_SO.h"

namespace game {

// Ties the achievement registry to the player's profile: the saved ids go into the registry on
// waking, and each new unlock is written back from it. SetUp has to come first, because it keeps
// the store without which nothing is saved, and OnAwake has to come before OnStart, because it
// fills the lists that OnStart wakes. The registry holds the working state, and the record is
// rebuilt from its unlocked list.
void AchievementsSaveDataHolder::Read(engine::FieldReader& r) {
    SaveLoadComponent::Read(r);
    r.Required("AchivementsController", AchivementsController);
}

void AchievementsSaveDataHolder::SetUp(SaveLoadController& store) {
    store_ = &store;
    saveName = "Achievements";
    awakeOrder = 1;
}

void AchievementsSaveDataHolder::OnAwake(SaveLoadController&) {
    AchievementsController* registry = AchivementsController.Get();
    if (!registry) return;
    registry->LoadAchivements(GetSaveData());
    registry->OnNewAchievmentUnlocked.RemoveAll(*this);  // a set-up again (a deleted profile) adds it anew
    // Added here and not in OnStart, because a locked achievement may unlock itself while it is
    // being woken there, and that unlock has to be stored too.
    registry->OnNewAchievmentUnlocked.Add(*this, [this](Achievment& a) { OnNewAchievementUnlock(a); });
}

void AchievementsSaveDataHolder::OnStart(SaveLoadController&) {
    if (AchievementsController* registry = AchivementsController.Get()) registry->AwakeUnlockedAchievements();
}

void AchievementsSaveDataHolder::OnNewAchievementUnlock(Achievment&) {
    if (AchievementsController* registry = AchivementsController.Get())
        UpdateUnlockedAchievements(registry->unlockedAchivements);
    if (store_) Save_SaveData(*store_);
}

void AchievementsSaveDataHolder::UpdateUnlockedAchievements(const std::vector<Achievment*>& unlocked) {
    std::vector<int>& ids = GetSaveData().achievementsUnlocked;
    // Rebuilt whole, in the registry's order. The null entries that stand for unknown saved ids
    // are skipped: a record of 3, 99, 5 with no achievement 99 becomes 3, 5.
    ids.clear();
    for (const Achievment* achievement : unlocked)
        if (achievement) ids.push_back(achievement->achievementId);
}

void AchievementsSaveDataHolder::ClearAllData() {
    // Only the record is emptied here; the registry's lists change when LoadAchivements next runs
    // with it.
    GetSaveData().achievementsUnlocked.clear();
    if (store_) Save_SaveData(*store_);
}

void AchievementsSaveDataHolder::AddNewAchievmentUnlockedListener(
    const engine::Object& owner, std::function<void(IRunAchievement&)> listener) {
    // The wrapper keeps its own copy of the listener and passes the achievement on as an
    // IRunAchievement, so run code needs no knowledge of the concrete class.
    if (AchievementsController* registry = AchivementsController.Get())
        registry->OnNewAchievmentUnlocked.Add(owner, [listener](Achievment& a) { listener(a); });
}

void AchievementsSaveDataHolder::RemoveNewAchievmentUnlockedListeners(const engine::Object& owner) {
    if (AchievementsController* registry = AchivementsController.Get())
        registry->OnNewAchievmentUnlocked.RemoveAll(owner);
}

IRunAchievement* AchievementsSaveDataHolder::GetAchievment(int id) {
    AchievementsController* registry = AchivementsController.Get();
    return registry ? registry->GetAchievment(id) : nullptr;
}

void UnlocksSaveLoadDataHolder::Read(engine::FieldReader& r) {
    SaveLoadComponent::Read(r);
    r.Required("UnlockControllerData_SO", UnlockControllerData_SO);
}

void UnlocksSaveLoadDataHolder::SetUp(SaveLoadController&) {
    saveName = "Unlocks";
    awakeOrder = -1;
    if (UnlockControllerData_SO) UnlockControllerData_SO->ClearUnlocks();
}

ENGINE_COMPONENT(AchievementsSaveDataHolder);
ENGINE_COMPONENT(UnlocksSaveLoadDataHolder);

}  // namespace game
