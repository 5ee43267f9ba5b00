// A step among the progression's essential actions: on a fresh run (without a challenge, or with one that
// uses unlocks) every item the profile has unlocked joins the pools of its kinds.
#pragma once

#include "engine/core/Assets.h"
#include "game/run/campaign/ProgressionAction.h"

namespace game {

class Progression_AddUnlocksToPools : public ProgressionAction {
public:
    engine::AssetRef<engine::DataAsset> UnlockControllerData_SO;  // the unlock registry (an IUnlockedItems)

    void Read(engine::FieldReader& r) override;
    void DoAction(GameProgressionController& progression, MainGameLevelMapController* main) override;
};

}  // namespace game
