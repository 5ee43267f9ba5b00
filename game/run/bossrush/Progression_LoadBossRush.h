// The boss-rush step: the board takes the rush's size (and border), a boss-rush controller is made from
// `prefab` (the previous rush's goes), and its boards are generated while the transition screen is opaque,
// one per entry of `GenerationParams`; the first board is shown when the transition ends. The transition
// shows the name of `levelData`, or "Boss Rush".
#pragma once

#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "game/foundation/localization/ILocalizationCollectable.h"
#include "game/run/campaign/ProgressionAction.h"

namespace game {

class BossRushController;
class LevelData;
class LevelGeneratorParams;

class Progression_LoadBossRush : public ProgressionAction, public ILocalizationCollectable {
public:
    static constexpr const char* kDefaultNameKey = "BossRush_Name";

    // The controller made by the latest boss-rush step.
    static inline engine::Ref<BossRushController> bossRush;

    engine::AssetRef<LevelData> levelData;  // may be null
    std::vector<engine::AssetRef<LevelGeneratorParams>> GenerationParams;  // one per board, in order
    engine::TemplateRef prefab;                                           // a BossRushController template
    engine::Vec2Int levelSize{17, 17};
    engine::TemplateRef border_prefab;  // may be null: the border stays
    bool useTimer = true;

    void Read(engine::FieldReader& r) override;
    void Validate(engine::ContentProblems& problems) const override;
    void DoAction(GameProgressionController& progression, MainGameLevelMapController* main) override;
    std::string GetTransitionName(GameProgressionController& progression) override;
    bool WaitsForFadeIn() const override { return true; }  // the boards are set up behind the opaque screen

    std::vector<LocalizedString> OnLocalizationCollection() const override { return {{kDefaultNameKey, "Boss Rush"}}; }
    std::vector<std::string> GetLocalizationIDs() const override { return {kDefaultNameKey}; }
    bool SkipLocalization() const override { return false; }
};

}  // namespace game
