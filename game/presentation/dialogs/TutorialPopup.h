// A scene's one-time dialog: when it starts, its holder's dialog runs through the scene's dialog controller
// if the holder's achievement gates pass (the registry of `AchievementsController`).
#pragma once

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/presentation/dialogs/CampaignDialogData.h"

namespace game {

class AchievementsController;
class GameDialogController;

class TutorialPopup : public engine::Component {
public:
    CampaignDialogData::DialogHolder dialog;
    engine::Ref<game::GameDialogController> gameDialogController;  // the scene's when not set
    engine::AssetRef<game::AchievementsController> AchievementsController;

    void Read(engine::FieldReader& r) override;

protected:
    void Start() override;
};

}  // namespace game
