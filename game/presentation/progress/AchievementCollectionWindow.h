// AchievementCollectionWindow: every achievement as a tile, unlocked or locked, appearing one by one each
// time the window is shown, with the count unlocked ("7/17") and, for the tile selected, its name, its
// description and whether it is unlocked in the window's info panel.
#pragma once

#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"

namespace game {

class AchievementsController;
class Achievement_UI_Object;
class TouchSelectButton;

class AchievementCollectionWindow : public engine::Component {
public:
    engine::AssetRef<AchievementsController> achievementController;
    // In display order; those with an Achievement_UI_Object show an achievement.
    std::vector<engine::Ref<engine::GameObject>> all_objects;
    float animWaitPerIcon = 0.04f;  // game seconds between two tiles
    engine::Ref<engine::Text> unlockedCount;
    engine::Ref<engine::GameObject> infoPanel;
    engine::Ref<engine::Text> infoName, infoDescription, infoState;

    void Read(engine::FieldReader& r) override;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine ShowTiles();
    void OnSelected(TouchSelectButton* button);
};

}  // namespace game
