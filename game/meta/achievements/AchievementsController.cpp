// The achievement registry: start-up, run events and unlocks.
#include "game/meta/achievements/AchievementsController.h"

#include <algorithm>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "game/foundation/profile/ProfileRecords.h"
#include "game/meta/achievements/AchievementBuses.h"
#include "game/run/challenges/ChallengeRunController.h"
#include "game/run/challenges/ChallengeRunData.h"

namespace game {

namespace {

// Keeps the game's achievements in a locked and an unlocked list and moves each across when it
// unlocks. LoadAchivements comes first: it builds both lists from the saved ids and adds the
// listeners; AwakeUnlockedAchievements then wakes the entries. A run event passes through RunHook
// to the locked achievements, and an achievement that unlocks raises its own event, which leads
// back to OnUnlockAchivement and on to the popup bus and the listeners. The lists can change
// during a hook, so loops that call hooks walk a copy.
bool Contains(const std::vector<Achievment*>& list, const Achievment* achievement) {
    return std::find(list.begin(), list.end(), achievement) != list.end();
}

}  // namespace

void AchievementsController::Read(engine::FieldReader& r) {
    r.Field("useAchievements", useAchievements);
    r.Field("all_achievements", all_achievements);
    r.Required("ChallengeRunController", ChallengeRunController);
    r.Field("uiPrefab", uiPrefab);
    r.Field("achievementopupLifeTime", achievementopupLifeTime);
}

void AchievementsController::Validate(engine::ContentProblems& problems) const {
    // insert refuses an id already in the set, so each repeat gives a problem. Ids have to be
    // unique because the record stores nothing else about an unlock and GetAchievment stops at the
    // first match.
    std::set<int> ids;
    for (const auto& achievement : all_achievements)
        if (achievement && !ids.insert(achievement->achievementId).second)
            Problem(problems, "all_achievements",
                    "two achievements share the id " + std::to_string(achievement->achievementId));
}

void AchievementsController::LoadAchivements(const AchievementSaveData& record) {
    if (!useAchievements) return;
    engine::Log::Info("Ach Load");
    if (game::ChallengeRunController* challenges = ChallengeRunController.Get()) {
        challenges->ChallengeStarted.RemoveAll(*this);
        challenges->ChallengeVictory.RemoveAll(*this);
        challenges->ChallengeFail.RemoveAll(*this);
        challenges->ChallengeStarted.Add(*this, [this](ChallengeRunData* c) { RunStarted(c); });
        challenges->ChallengeVictory.Add(*this, [this](ChallengeRunData* c) { RunVictory(c); });
        challenges->ChallengeFail.Add(*this, [this](ChallengeRunData* c) { RunFail(c); });
    }
    // Every achievement starts out as locked; the saved ids then move some of them over.
    activeAchivements.clear();
    unlockedAchivements.clear();
    for (const auto& achievement : all_achievements)
        if (achievement) {
            // Done for every achievement, not just those that stay locked: one that the new record
            // unlocks may have been locked, and listened to, under the previous one.
            achievement->onAchivementUnlock.RemoveAll(*this);
            activeAchivements.push_back(achievement.Get());
        }
    for (int id : record.achievementsUnlocked) {
        Achievment* achievement =
            GetAchievment(id);  // null for an id no achievement has: dropped at the next save
        // A repeated id is skipped, so an achievement is listed once. Null gets past this test and
        // is stored, which is why users of the unlocked list test for it: ids 3, 3, 99 with no
        // achievement 99 give achievement 3 and one null.
        if (achievement && Contains(unlockedAchivements, achievement)) continue;
        std::erase(activeAchivements, achievement);
        unlockedAchivements.push_back(achievement);
    }
    // Waits until the unlocked ones have been taken out, so only locked achievements are listened
    // to.
    for (Achievment* achievement : activeAchivements)
        achievement->onAchivementUnlock.Add(*this, [this](Achievment& a) { OnUnlockAchivement(a); });
}

void AchievementsController::AwakeUnlockedAchievements() {
    if (!useAchievements) return;
    // The unlocked ones go first, so their items and challenges are granted before any locked
    // achievement wakes.
    for (Achievment* achievement : std::vector<Achievment*>(unlockedAchivements))
        if (achievement) achievement->OnAwakeWhenUnlocked(CreateAchivementArgs());
    // A copy: a waking achievement may unlock itself or others.
    for (Achievment* achievement : std::vector<Achievment*>(activeAchivements))
        if (Contains(activeAchivements, achievement)) achievement->AwakeNotUnlocked(CreateAchivementArgs());
}

Achievment* AchievementsController::GetAchievment(int id) const {
    for (const auto& achievement : all_achievements)
        if (achievement && achievement->achievementId == id) return achievement.Get();
    return nullptr;
}

bool AchievementsController::IsUnlocked(const Achievment* achievement) const {
    // The null test matters: the unlocked list may hold null for an unknown saved id, and a null
    // argument would then be found in it.
    return useAchievements && achievement && Contains(unlockedAchivements, achievement);
}

AchievementsController::AchivementArgs AchievementsController::CreateAchivementArgs() const {
    return AchivementArgs::CreateAssetArgs(ChallengeRunController.Get());
}

std::vector<Achievment*> AchievementsController::GetAllAchievementsForShow() const {
    std::vector<Achievment*> shown;
    for (const auto& achievement : all_achievements)
        if (achievement && !achievement->isHiddenAchievement) shown.push_back(achievement.Get());
    return shown;
}

// Calls one hook on each locked achievement that takes part in the given challenge. The arguments
// are built once and shared by all the calls of the event.
template <class Hook>
void AchievementsController::RunHook(const ChallengeRunData* challenge, Hook hook) {
    if (!useAchievements) return;
    const AchivementArgs args = CreateAchivementArgs();
    for (Achievment* achievement : std::vector<Achievment*>(activeAchivements)) {
        // One unlocked by an earlier hook of this event gets no more hooks.
        if (!Contains(activeAchivements, achievement)) continue;
        const auto& only = achievement->excludeInChallenges;
        // The list works as the set of challenges the achievement is limited to: with A and B
        // listed, a run of A calls the hook and a run of C does not. An empty list, or a run
        // without a challenge, lets it through.
        const bool takesPart = !challenge || only.empty() ||
                               std::any_of(only.begin(), only.end(),
                                           [challenge](const auto& c) { return c.Get() == challenge; });
        if (takesPart) hook(*achievement, args);
    }
}

void AchievementsController::RunStarted(const ChallengeRunData* challenge) {
    if (useAchievements) engine::Log::Info("Run start");
    RunHook(challenge, [](Achievment& a, const AchivementArgs& args) { a.OnRunStarted(args); });
}

void AchievementsController::RunVictory(const ChallengeRunData* challenge) {
    RunHook(challenge, [](Achievment& a, const AchivementArgs& args) { a.OnRunVictory(args); });
}

void AchievementsController::RunFail(const ChallengeRunData* challenge) {
    RunHook(challenge, [](Achievment& a, const AchivementArgs& args) { a.OnRunDefeat(args); });
}

void AchievementsController::OnUnlockAchivement(Achievment& achievement) {
    // A second unlock of an unlocked achievement has granted again and stops here.
    if (!useAchievements || !Contains(activeAchivements, &achievement)) return;
    // The lists change before anyone is told. The save holder reads unlockedAchivements when
    // OnNewAchievmentUnlocked is raised, so the entry has to be there by then, and a repeated
    // unlock raised by a listener already fails the test above.
    std::erase(activeAchivements, &achievement);
    unlockedAchivements.push_back(&achievement);
    // This runs inside the achievement's own onAchivementUnlock.Invoke, so the event has to cope
    // with a listener being removed while it is raised.
    achievement.onAchivementUnlock.RemoveAll(*this);
    ShowUIWinndow(achievement);
    OnNewAchievmentUnlocked.Invoke(achievement);
}

void AchievementsController::ShowUIWinndow(Achievment& achievement) {
    if (achievement.showUiPopup) AchievementBuses::ShowPopup.Invoke(achievement);
}

ENGINE_ASSET(AchievementsController);

}  // namespace game
