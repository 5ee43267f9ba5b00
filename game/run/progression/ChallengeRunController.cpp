// The challenge registry's run events.
#include "game/run/progression/ChallengeRunController.h"

#include <algorithm>

#include "engine/core/TypeRegistry.h"
#include "game/board/hub/MainGameLevelMapController.h"
#include "game/run/campaign/CompainLevelsData_SO.h"
#include "game/run/progression/ChallengeRunData.h"
#include "game/run/progression/GameProgressionController.h"

namespace game {

// Ties the current challenge to the events of one run. StartChallenge reads CurentChallenge, so it
// has to be set beforehand; it hooks the progression's two end events, and whichever comes first
// leads to OnRunOver, which unhooks both, records a win and raises the result. The completed and
// unlocked lists hold plain pointers, compared by identity and not by challengeId.
void ChallengeRunController::Read(engine::FieldReader& r) {
    r.Field("unlockController", unlockController);
    r.Field("allChalanges", allChalanges);
    r.Field("default_compain", default_compain);
}

void ChallengeRunController::StartChallenge(GameProgressionController* progression) {
    if (progression) {
        // Both handlers go when either end comes: a run ends once.
        victoryHook_ = progression->OnRunCompleted.Add(
            *progression, [this](GameProgressionController& p) { OnRunOver(p, true); });
        failHook_ = progression->OnRunFailed.Add(
            *progression, [this](GameProgressionController& p) { OnRunOver(p, false); });
    }
    // Raised even when the challenge or the progression is null, so listeners must accept a null
    // challenge. The challenge's own set-up comes after it.
    ChallengeStarted.Invoke(CurentChallenge);
    if (CurentChallenge && progression)
        CurentChallenge->OnSetUp(*progression, MainGameLevelMapController::Instance);
}

// Uses CurentChallenge as it is when the run ends, not as it was when the run started.
void ChallengeRunController::OnRunOver(GameProgressionController& progression, bool won) {
    progression.OnRunCompleted.Remove(victoryHook_);
    progression.OnRunFailed.Remove(failHook_);
    // Recorded before the event, so that its listeners see the challenge complete.
    if (won && CurentChallenge && !IsChallengeComplete(CurentChallenge))
        completedChallenges.push_back(CurentChallenge);
    (won ? ChallengeVictory : ChallengeFail).Invoke(CurentChallenge);
}

ChallengeRunData* ChallengeRunController::GetChallenge(int challengeId) const {
    for (const auto& challenge : allChalanges)
        if (challenge && challenge->challengeId == challengeId) return challenge.Get();
    // An unknown id gives null, and so does an empty registry; null entries in the list are
    // skipped.
    return nullptr;
}

bool ChallengeRunController::IsChallengeComplete(const ChallengeRunData* challenge) const {
    return challenge && std::find(completedChallenges.begin(), completedChallenges.end(), challenge) !=
                            completedChallenges.end();
}

bool ChallengeRunController::IsChallangeUnlocked(const ChallengeRunData* challenge) const {
    return challenge && std::find(unlockedChallenges.begin(), unlockedChallenges.end(), challenge) !=
                            unlockedChallenges.end();
}

// Unlocking the same challenge twice keeps one entry, at its first position.
void ChallengeRunController::UnlockChallenge(ChallengeRunData* challenge) {
    if (challenge && !IsChallangeUnlocked(challenge)) unlockedChallenges.push_back(challenge);
}

ENGINE_ASSET(ChallengeRunController);

}  // namespace game
