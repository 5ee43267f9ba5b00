// The step among the progression's essential actions that applies the current challenge to the run and then
// starts the run's challenge events (also for a plain run without a challenge).
//
// On every run, fresh or continued: shops and treasure rooms are hidden (their campaign steps become the
// `SkipTransition` step and the transition strip is built again without them), the heart containers are set,
// the trinket is given, the room reward is changed, the campaign changer rewrites the run's copy of the
// campaign, and the secret-room generator and parameter changer go to the board's level generation. Only on
// a fresh run, since a continued run has them from its save: the start hearts, the start gold, the items
// taken from the player, the start items and the items taken out of the pools.
#pragma once

#include "engine/core/Assets.h"
#include "game/run/campaign/ProgressionAction.h"

namespace game {

class ChallengeRunController;
class ChallengeRunData;
class CompainLevelsData_SO;

class SetUpChallenge_Action : public ProgressionAction {
public:
    engine::AssetRef<game::ChallengeRunController> ChallengeRunController;
    engine::AssetRef<ProgressionAction> SkipTransition;     // put in place of hidden steps
    engine::AssetRef<ProgressionAction> loadTreasureRoom;  // the campaign's treasure-room step
    engine::AssetRef<ProgressionAction> loadShop;          // the campaign's shop step

    void Read(engine::FieldReader& r) override;
    void DoAction(GameProgressionController& progression, MainGameLevelMapController* main) override;

private:
    void ApplyOnEveryRun(const ChallengeRunData& c, GameProgressionController& progression,
                         MainGameLevelMapController* main) const;
    void ApplyOnFreshRun(const ChallengeRunData& c, GameProgressionController& progression,
                         MainGameLevelMapController* main) const;
    // Every step of the campaign that runs `hidden` runs SkipTransition instead.
    void HideSteps(CompainLevelsData_SO& campaign, const ProgressionAction* hidden) const;
};

}  // namespace game
