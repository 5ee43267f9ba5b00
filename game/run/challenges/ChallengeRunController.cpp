// The challenge registry: run starts and ends, completion and unlocks, lookups.
#include "game/run/challenges/ChallengeRunController.h"

#include <algorithm>

#include "engine/core/TypeRegistry.h"
#include "game/board/hub/MainGameLevelMapController.h"
#include "game/foundation/profile/SaveLoadController.h"
#include "game/run/campaign/CompainLevelsData_SO.h"
#include "game/run/challenges/ChallengeRunData.h"
#include "game/run/challenges/ChallengesSaveDataHolder.h"
#include "game/run/items/ItemHolder_SO.h"
#include "game/run/progression/GameProgressionController.h"

namespace game {

namespace {
// Holds the choice of challenge and campaign for a run and carries the run's outcome into the
// profile. The choice is stored first; StartChallenge then listens to the progression, and
// whichever end comes takes both listeners off again. The completed and unlocked lists hold plain
// pointers, rebuilt from ids when the record loads and handed back to its holder when they grow.
// The queries at the end read this same state, so they answer for the run only once
// CurentChallenge is set.
bool Holds(const std::vector<ChallengeRunData*>& list, const ChallengeRunData* challenge) {
    return std::find(list.begin(), list.end(), challenge) != list.end();
}
}  // namespace

void ChallengeRunController::Read(engine::FieldReader& r) {
    r.Field("unlockController", unlockController);
    r.Field("allChalanges", allChalanges);
    r.Field("DEBUG_ALWAYS_UNLOCKED", DEBUG_ALWAYS_UNLOCKED);
    r.Field("default_compain", default_compain);
}

// Compares each entry with those before it, so a clash is reported at the later one: ids 4, 7, 4
// give a problem at entry 2 that names entry 0. With a shared id, GetChallenge could reach only
// the first.
void ChallengeRunController::Validate(engine::ContentProblems& problems) const {
    for (size_t i = 0; i < allChalanges.size(); ++i)
        for (size_t j = 0; j < i; ++j)
            if (allChalanges[i] && allChalanges[j] && allChalanges[i]->challengeId == allChalanges[j]->challengeId)
                Problem(problems, "allChalanges[" + std::to_string(i) + "]",
                        "challengeId " + std::to_string(allChalanges[i]->challengeId) + " is taken by " +
                            allChalanges[j]->id);
}

// --- run start and end ---

void ChallengeRunController::StartRun(ChallengeRunData* challenge, CompainLevelsData_SO* campaign) {
    OnChallengeRunStart(challenge);
    // This overwrites the registry's own field, so a campaign given for one run stays the default
    // for later runs started without one.
    if (campaign) default_compain.Set(campaign);
}

// Looks the holder up on first need and keeps it. While there is no store, or it has no such
// component, the result is null and the next call tries again, so callers check it. The type is
// written with game:: because the member of the same name hides it here.
game::ChallengesSaveDataHolder* ChallengeRunController::Holder() {
    if (!ChallengesSaveDataHolder)
        if (SaveLoadController* store = SaveLoadController::Instance) {
            game::ChallengesSaveDataHolder* holder = nullptr;
            if (store->TryGetSaveLoadComponent(holder)) ChallengesSaveDataHolder = holder;
        }
    return ChallengesSaveDataHolder.Get();
}

void ChallengeRunController::StartChallenge(GameProgressionController* progression) {
    Holder();
    if (progression) {
        UnhookRun(*progression);  // a run is wired once, also when its set-up runs again
        // Owned by the registry, so that they come off by owner: the ids of another scene's progression
        // could name other listeners.
        progression->OnRunCompleted.Add(*this, [this](GameProgressionController& p) { OnChallengeVictory(&p); });
        progression->OnRunFailed.Add(*this, [this](GameProgressionController& p) { OnChallengeFail(p); });
    }
    // Raised also for a run without a challenge, with null, and before the challenge's own set-up,
    // so listeners cannot count on what OnSetUp creates.
    ChallengeStarted.Invoke(CurentChallenge);
    if (CurentChallenge && progression)
        CurentChallenge->OnSetUp(*progression, MainGameLevelMapController::Instance);
}

void ChallengeRunController::UnhookRun(GameProgressionController& progression) {
    progression.OnRunCompleted.RemoveAll(*this);
    progression.OnRunFailed.RemoveAll(*this);
}

void ChallengeRunController::OnChallengeVictory(GameProgressionController* progression) {
    // Taken off first, so that a later end event of the same run no longer reaches the registry.
    if (progression) UnhookRun(*progression);
    game::ChallengesSaveDataHolder* holder = Holder();
    // A challenge won again keeps its first place in the list; the event and the save below still
    // follow.
    if (CurentChallenge && !Holds(completedChallenges, CurentChallenge)) {
        completedChallenges.push_back(CurentChallenge);
        if (holder) holder->UpdateCompleteedChalanges(completedChallenges);
    }
    ChallengeVictory.Invoke(CurentChallenge);
    // Saving comes after the event, so unlocks that its listeners make through UnlockChallenge
    // have reached the holder by then.
    if (holder && holder->controller) holder->Save_SaveData(*holder->controller);
}

void ChallengeRunController::OnChallengeFail(GameProgressionController& progression) {
    UnhookRun(progression);
    ChallengeFail.Invoke(CurentChallenge);
}

// --- completion and unlocks ---

bool ChallengeRunController::IsChallengeComplete(const ChallengeRunData* challenge) const {
    return challenge && Holds(completedChallenges, challenge);
}

bool ChallengeRunController::IsChallangeUnlocked(const ChallengeRunData* challenge) const {
    if (!challenge) return false;
    // This list only changes the answer: its challenges do not join unlockedChallenges, so
    // UnlockChallenge still records them.
    for (const auto& c : DEBUG_ALWAYS_UNLOCKED)
        if (c.Get() == challenge) return true;
    return Holds(unlockedChallenges, challenge);
}

void ChallengeRunController::UnlockChallenge(ChallengeRunData* challenge) {
    if (!challenge || Holds(unlockedChallenges, challenge)) return;
    unlockedChallenges.push_back(challenge);
    if (game::ChallengesSaveDataHolder* holder = Holder()) holder->UpdateUnlocks(unlockedChallenges);
}

void ChallengeRunController::LoadCompletedChallenges(game::ChallengesSaveDataHolder& holder) {
    ChallengesSaveDataHolder = &holder;
    const ChallengesSaveData& record = holder.GetSaveData();
    // Emptied before filling, so a second load leaves no entries from the earlier record.
    completedChallenges.clear();
    unlockedChallenges.clear();
    for (int id : record.challengesCompleted)
        if (ChallengeRunData* c = GetChallenge(id)) completedChallenges.push_back(c);
    for (int id : record.challengesUnlocked)
        if (ChallengeRunData* c = GetChallenge(id)) unlockedChallenges.push_back(c);
}

// --- lookups ---

ChallengeRunData* ChallengeRunController::GetChallenge(int challengeId) const {
    for (const auto& challenge : allChalanges)
        if (challenge && challenge->challengeId == challengeId) return challenge.Get();
    return nullptr;
}

std::vector<ChallengeRunData*> ChallengeRunController::GetChallenges(const std::vector<int>& challengeIds) const {
    std::vector<ChallengeRunData*> found;
    // Unknown ids stay in the result as null, so that entry i always belongs to challengeIds[i]:
    // {4, 99} without a challenge 99 gives challenge 4 and null.
    for (int id : challengeIds) found.push_back(GetChallenge(id));
    return found;
}

ChallengeRunData* ChallengeRunController::GetChallengeByName(const std::string& name) const {
    for (const auto& challenge : allChalanges)
        if (challenge && challenge->Name == name) return challenge.Get();
    return nullptr;
}

// --- the run's view ---

const CompainLevelsData_SO* ChallengeRunController::RunCampaign() const {
    // default_compain counts only when there is no challenge or the challenge has no campaign of
    // its own.
    if (CurentChallenge && CurentChallenge->Compain) return CurentChallenge->Compain.Get();
    return default_compain.Get();
}

// Null has two meanings here: no challenge, or a challenge without a pool of its own.
const ItemHolder_SO* ChallengeRunController::RunItemPool() const {
    return CurentChallenge ? CurentChallenge->challengeItemPool.Get() : nullptr;
}

bool ChallengeRunController::RunUsesUnlocks() const {
    // A plain campaign run uses the unlocks; in a challenge its flag decides, and that is false by
    // default.
    return !CurentChallenge || CurentChallenge->UsesUnlocks;
}

int ChallengeRunController::CurrentChallengeId() const {
    // No valid challenge has the id -1, since ChallengeRunData's Validate reports negative ids.
    return CurentChallenge ? CurentChallenge->challengeId : -1;
}

ENGINE_ASSET(ChallengeRunController);

}  // namespace game
