// Chooses the run that the level scene plays, until the main menu does: the saved run when there is one (its
// campaign and challenge, named in the save's progression part), otherwise a new run of `newRunCampaign`. A
// saved run whose campaign or challenge the game no longer has is deleted, and a new run starts instead.
#pragma once

#include "engine/core/Assets.h"
#include "engine/core/Component.h"

namespace game {

class ChallengeRunController;
class CompainLevelsData_SO;

class BootRunStart : public engine::Component {
public:
    engine::AssetRef<game::ChallengeRunController> ChallengeRunController;
    engine::AssetRef<CompainLevelsData_SO> newRunCampaign;

    void Read(engine::FieldReader& r) override;

    // Sets the registry's campaign and challenge for the next level scene.
    void ChooseRun();

protected:
    void Start() override { ChooseRun(); }

private:
    bool TryContinueSavedRun();
};

}  // namespace game
