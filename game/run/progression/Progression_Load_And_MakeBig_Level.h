// A level step on a larger board: the board grows to `newLevelSize` (generation and background follow), the
// border may change, then its level step runs. Later steps keep the larger board.
#pragma once

#include "engine/core/Assets.h"
#include "engine/core/Math.h"
#include "engine/core/Template.h"
#include "game/run/campaign/ProgressionAction.h"

namespace game {

class Progresison_LoadLevel;

class Progression_Load_And_MakeBig_Level : public ProgressionAction {
public:
    engine::Vec2Int newLevelSize{20, 20};
    engine::AssetRef<Progresison_LoadLevel> loadLevel;
    engine::TemplateRef border_prefab;  // may be null: the border stays

    void Read(engine::FieldReader& r) override;
    void DoAction(GameProgressionController& progression, MainGameLevelMapController* main) override;
    std::string GetTransitionName(GameProgressionController& progression) override;
    bool UsesLevel() const override { return true; }
    bool WaitsForFadeIn() const override { return true; }  // its level step does
};

}  // namespace game
