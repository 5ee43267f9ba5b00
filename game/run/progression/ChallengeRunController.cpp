// The challenge registry's run events.
#include "game/run/progression/ChallengeRunController.h"

#include "engine/core/TypeRegistry.h"
#include "game/board/hub/MainGameLevelMapController.h"
#include "game/run/campaign/CompainLevelsData_SO.h"
#include "game/run/progression/ChallengeRunData.h"
#include "game/run/progression/GameProgressionController.h"

namespace game {

void ChallengeRunController::Read(engine::FieldReader& r) {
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
    ChallengeStarted.Invoke(CurentChallenge);
    if (CurentChallenge && progression)
        CurentChallenge->OnSetUp(*progression, MainGameLevelMapController::Instance);
}

void ChallengeRunController::OnRunOver(GameProgressionController& progression, bool won) {
    progression.OnRunCompleted.Remove(victoryHook_);
    progression.OnRunFailed.Remove(failHook_);
    (won ? ChallengeVictory : ChallengeFail).Invoke(CurentChallenge);
}

ChallengeRunData* ChallengeRunController::GetChallenge(int challengeId) const {
    for (const auto& challenge : allChalanges)
        if (challenge && challenge->challengeId == challengeId) return challenge.Get();
    return nullptr;
}

ENGINE_ASSET(ChallengeRunController);

}  // namespace game
