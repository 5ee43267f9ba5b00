// The challenge registry (a shared data asset, alive for as long as the game runs): every challenge in menu
// order, the current challenge of the run being started or played (none for a plain campaign run), the
// campaign of a run without a challenge, the challenges the profile has completed and unlocked (kept in the
// profile's "Challenges" record through ChallengesSaveDataHolder), and the run's challenge events.
//
// A run start names its challenge and campaign here before the level scene loads (StartRun, the boot's run
// choice, later the main menu); the scene's SetUpChallenge_Action then applies the challenge and calls
// StartChallenge, which wires the run's end to ChallengeVictory or ChallengeFail. Achievements unlock
// challenges with UnlockChallenge.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/run/progression/IChallengeRegistry.h"

namespace game {

class ChallengeRunData;
class ChallengesSaveDataHolder;
class CompainLevelsData_SO;
class GameProgressionController;

class ChallengeRunController : public IChallengeRegistry {
public:
    enum class RunType : std::int32_t { regular = 0, daily = 1, weekly = 2 };

    engine::AssetRef<engine::DataAsset> unlockController;  // the unlocked-item registry (achievements read it)
    ChallengeRunData* CurentChallenge = nullptr;           // run-time: set by the run-start controls
    std::vector<engine::AssetRef<ChallengeRunData>> allChalanges;
    std::vector<engine::AssetRef<ChallengeRunData>> DEBUG_ALWAYS_UNLOCKED;  // unlocked whatever the profile
    engine::AssetRef<CompainLevelsData_SO> default_compain;  // the campaign of a run without a challenge
    std::vector<ChallengeRunData*> completedChallenges;      // from the profile, in completion order
    std::vector<ChallengeRunData*> unlockedChallenges;       // from the profile, in unlock order
    engine::Ref<game::ChallengesSaveDataHolder> ChallengesSaveDataHolder;
    RunType runType = RunType::regular;  // declared for the run kind; the next run's kind travels elsewhere

    void Read(engine::FieldReader& r) override;
    void Validate(engine::ContentProblems& problems) const override;

    // The next run: `challenge` (null: none) on `campaign` (null: the challenge's own, else the default
    // campaign kept). The run-start controls call this, then load the level scene.
    void StartRun(ChallengeRunData* challenge, CompainLevelsData_SO* campaign = nullptr);
    void OnChallengeRunStart(ChallengeRunData* challenge) { CurentChallenge = challenge; }

    // A run starts (with or without a challenge, fresh or continued): its end is wired to ChallengeVictory or
    // ChallengeFail, ChallengeStarted is raised and the challenge's own set-up runs.
    void StartChallenge(GameProgressionController* progression);

    // The current challenge is won: it joins the completed ones (stored in the profile at once) and
    // ChallengeVictory is raised. `progression` is the run that ended, whose hooks come off; null when no run
    // ended (a developer command completes a challenge so).
    void OnChallengeVictory(GameProgressionController* progression);

    bool IsChallengeComplete(const ChallengeRunData* challenge) const;
    bool IsChallangeUnlocked(const ChallengeRunData* challenge) const;
    // Unlocks it in the profile's record (written with the profile's next write); nothing when unlocked.
    void UnlockChallenge(ChallengeRunData* challenge);

    // The first challenge with that id, else null; one lookup per id, in order.
    ChallengeRunData* GetChallenge(int challengeId) const;
    std::vector<ChallengeRunData*> GetChallenges(const std::vector<int>& challengeIds) const;
    // The first challenge with that Name, else null (the command line names challenges so).
    ChallengeRunData* GetChallengeByName(const std::string& name) const;

    // The record woke: the completed and unlocked lists are rebuilt from it; unknown ids are skipped.
    void LoadCompletedChallenges(game::ChallengesSaveDataHolder& holder);

    // IChallengeRegistry
    const CompainLevelsData_SO* RunCampaign() const override;
    const ItemHolder_SO* RunItemPool() const override;
    bool RunUsesUnlocks() const override;
    int CurrentChallengeId() const override;

private:
    void OnChallengeFail(GameProgressionController& progression);
    void UnhookRun(GameProgressionController& progression);
    game::ChallengesSaveDataHolder* Holder();
};

}  // namespace game

