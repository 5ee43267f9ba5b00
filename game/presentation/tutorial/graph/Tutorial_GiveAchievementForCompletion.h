// Unlocks an achievement when the tutorial's run is completed.
#pragma once

#include "engine/core/Assets.h"
#include "engine/core/Component.h"

namespace game {

class Tutorial_GiveAchievementForCompletion : public engine::Component {
public:
    engine::AssetRef<engine::DataAsset> AchievementsController;  // the achievement registry
    engine::AssetRef<engine::DataAsset> Achievment;

    void Read(engine::FieldReader& r) override;

protected:
    void Start() override;
};

}  // namespace game
