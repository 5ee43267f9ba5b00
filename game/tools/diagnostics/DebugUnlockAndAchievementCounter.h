// DebugUnlockAndAchievementCounter: two lines of the developer's list window, "Items unlocked:" and
// "Achievements unlocked:" with the numbers the registries hold, written when the window starts: when a scene's
// window is first shown.
#pragma once

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace game {

class AchievementsController;
class UnlockControllerData_SO;

class DebugUnlockAndAchievementCounter : public engine::Component {
public:
    engine::Ref<engine::Text> items, achievements;
    engine::AssetRef<UnlockControllerData_SO> unlocks;
    engine::AssetRef<AchievementsController> registry;

    void Read(engine::FieldReader& r) override;

protected:
    void Start() override;
};

}  // namespace game
