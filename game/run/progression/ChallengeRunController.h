// The challenge registry (a shared data asset): the current challenge of the run being played (none for a
// plain campaign run), the campaign of a run without a challenge, and the run's challenge events. The
// statistics, the present item and the win streak hear a run's start and end through these events, with or
// without a challenge.
//
// Minimal for now: the current challenge and default campaign that start a run, the lookup by id, the run
// events that StartChallenge wires to the progression, and the completed and unlocked challenges in memory
// (achievements unlock challenges and wait for completions). The challenges' owner completes it (their
// profile record).
#pragma once

#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Event.h"

namespace game {

class ChallengeRunData;
class CompainLevelsData_SO;
class GameProgressionController;

class ChallengeRunController : public engine::DataAsset {
public:
    using ChallengeEvent = engine::Event<ChallengeRunData*>;

    engine::AssetRef<engine::DataAsset> unlockController;  // the achievements' unlocked-item registry
    ChallengeRunData* CurentChallenge = nullptr;           // run-time: set by the run-start controls
    std::vector<engine::AssetRef<ChallengeRunData>> allChalanges;
    engine::AssetRef<CompainLevelsData_SO> default_compain;  // the campaign of a run without a challenge
    std::vector<ChallengeRunData*> completedChallenges, unlockedChallenges;  // in order of completion, unlock
    ChallengeEvent ChallengeStarted, ChallengeVictory, ChallengeFail;

    void Read(engine::FieldReader& r) override;

    // A run starts (with or without a challenge): its end events are wired to ChallengeVictory and
    // ChallengeFail, ChallengeStarted is raised and the challenge's own set-up runs.
    void StartChallenge(GameProgressionController* progression);
    void OnChallengeRunStart(ChallengeRunData* challenge) { CurentChallenge = challenge; }
    // The first challenge with that id, else null.
    ChallengeRunData* GetChallenge(int challengeId) const;

    // False for none.
    bool IsChallengeComplete(const ChallengeRunData* challenge) const;
    bool IsChallangeUnlocked(const ChallengeRunData* challenge) const;
    // Adds it to the unlocked challenges unless it is there (nothing for none).
    void UnlockChallenge(ChallengeRunData* challenge);

private:
    void OnRunOver(GameProgressionController& progression, bool won);

    engine::ListenerId victoryHook_ = 0, failHook_ = 0;
};

}  // namespace game
