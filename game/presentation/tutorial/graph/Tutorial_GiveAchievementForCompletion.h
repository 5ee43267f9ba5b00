// Unlocks an achievement when the tutorial's run is completed.
#pragma once

#include "engine/core/Assets.h"
#include "engine/core/Component.h"

namespace game {

class Achievment;
class AchievementsController;

class Tutorial_GiveAchievementForCompletion : public engine::Component {
public:
    engine::AssetRef<game::AchievementsController> AchievementsController;
    engine::AssetRef<game::Achievment> Achievment;

    void Read(engine::FieldReader& r) override;

protected:
    void Start() override;
};

}  // namespace game
