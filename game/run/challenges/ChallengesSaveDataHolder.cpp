// The "Challenges" record.
#include "game/run/challenges/ChallengesSaveDataHolder.h"

#include "engine/core/TypeRegistry.h"
#include "game/run/challenges/ChallengeRunController.h"
#include "game/run/challenges/ChallengeRunData.h"

namespace game {

namespace {
// Translates between the registry's lists of challenge assets and the id lists kept in the profile
// record. On waking the record is pushed into the registry; the two update methods go the other
// way, each replacing one id list as a whole. SetUp has to run before ClearAllData, which saves
// through the store pointer that SetUp keeps.
std::vector<int> IdsOf(const std::vector<ChallengeRunData*>& challenges) {
    std::vector<int> ids;
    // Null entries are dropped, so the result can be shorter than the input; the order of the rest
    // is kept.
    for (const ChallengeRunData* c : challenges)
        if (c) ids.push_back(c->challengeId);
    return ids;
}
}  // namespace

void ChallengesSaveDataHolder::Read(engine::FieldReader& r) {
    r.Required("ChallengeRunController", ChallengeRunController);
}

void ChallengesSaveDataHolder::SetUp(SaveLoadController& store) {
    controller = &store;
    saveName = SaveDataName;
    awakeOrder = order;
}

void ChallengesSaveDataHolder::OnAwake(SaveLoadController& store) {
    // The registry is filled before the base class does its own waking work.
    if (ChallengeRunController) ChallengeRunController->LoadCompletedChallenges(*this);
    SaveLoadComponent::OnAwake(store);
}

void ChallengesSaveDataHolder::UpdateCompleteedChalanges(const std::vector<ChallengeRunData*>& challenges) {
    GetSaveData().challengesCompleted = IdsOf(challenges);
}

void ChallengesSaveDataHolder::UpdateUnlocks(const std::vector<ChallengeRunData*>& challenges) {
    GetSaveData().challengesUnlocked = IdsOf(challenges);
}

void ChallengesSaveDataHolder::ClearAllData() {
    GetSaveData().challengesCompleted.clear();
    GetSaveData().challengesUnlocked.clear();
    // The registry's lists follow, or its next write would bring the cleared ids back.
    if (ChallengeRunController) ChallengeRunController->LoadCompletedChallenges(*this);
    // Without a store from SetUp the lists are emptied in memory only.
    if (controller) Save_SaveData(*controller);
}

ENGINE_COMPONENT(ChallengesSaveDataHolder);

}  // namespace game
