// AchievementsController: the achievement registry, one shared data asset. It holds every achievement of
// the game, splits them at start-up into the active (locked) and the unlocked ones from the profile record
// "Achievements", fans the challenge registry's run events out to the active ones, and records, shows and
// announces every new unlock (OnNewAchievmentUnlocked). Its save holder (AchievementsSaveDataHolder) drives
// the start-up and stores the ids.
//
//   if (registry->IsUnlocked(achievement)) ...
//   registry->OnNewAchievmentUnlocked.Add(*this, [this](Achievment& a) { ... });   // remove when destroyed
//   achievement->UnlockAchivement(registry->CreateAchivementArgs());               // a deed done elsewhere
#pragma once

#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Event.h"
#include "engine/core/Template.h"
#include "game/meta/achievements/Achievment.h"

namespace game {

class ChallengeRunController;
class ChallengeRunData;
struct AchievementSaveData;

class AchievementsController : public engine::DataAsset {
public:
    using AchivementArgs = AchievmentAction::AchivementArgs;

    bool useAchievements = true;  // off: nothing loads, runs or unlocks, and everything counts as locked
    std::vector<engine::AssetRef<Achievment>> all_achievements;  // may hold empty entries
    engine::AssetRef<game::ChallengeRunController> ChallengeRunController;
    std::vector<Achievment*> activeAchivements;    // locked, from the load on
    std::vector<Achievment*> unlockedAchivements;  // the saved ids' order, then the order of unlocking
    engine::Event<Achievment&> OnNewAchievmentUnlocked;
    engine::TemplateRef uiPrefab;  // kept for a staged popup window; not shown
    float achievementopupLifeTime = 5;

    void Read(engine::FieldReader& r) override;
    void Validate(engine::ContentProblems& problems) const override;

    // Start-up: the lists from the saved ids and the listeners; then the unlocked ones grant again and the
    // locked ones wake. Loading again (a new profile) starts over, with no listener twice.
    void LoadAchivements(const AchievementSaveData& record);
    void AwakeUnlockedAchievements();

    // The first achievement with that id, or null.
    Achievment* GetAchievment(int id) const;
    // Unlocked: recorded as unlocked by this registry (an achievement it does not list is not).
    bool IsUnlocked(const Achievment* achievement) const;
    AchivementArgs CreateAchivementArgs() const;
    // The achievements to list, hidden ones left out, in order.
    std::vector<Achievment*> GetAllAchievementsForShow() const;

    // The challenge registry's run events (with the current challenge, or none).
    void RunStarted(const ChallengeRunData* challenge);
    void RunVictory(const ChallengeRunData* challenge);
    void RunFail(const ChallengeRunData* challenge);

    // An achievement has unlocked itself: recorded, shown and announced once.
    void OnUnlockAchivement(Achievment& achievement);
    void ShowUIWinndow(Achievment& achievement);

private:
    template <class Hook>
    void RunHook(const ChallengeRunData* challenge, Hook hook);
};

}  // namespace game
