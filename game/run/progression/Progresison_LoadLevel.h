// The level step: the board hub's generation takes the step's level, the board is set up while the
// transition screen is opaque and drawn when the transition ends (then the hub's levelStarted is raised).
// A timed level gets its countdown timer as the transition starts. The transition shows the level's name.
//
// Progression_LoadLevel_CustomParams plays the level's parameters with a growth strategy of its own.
#pragma once

#include "engine/core/Assets.h"
#include "game/run/campaign/ProgressionAction.h"

namespace game {

class LevelData;
class LevelGenerator;

class Progresison_LoadLevel : public ProgressionAction {
public:
    void DoAction(GameProgressionController& progression, MainGameLevelMapController* main) override;
    std::string GetTransitionName(GameProgressionController& progression) override;
    bool UsesLevel() const override { return true; }
    bool WaitsForFadeIn() const override { return true; }  // the board is set up behind the opaque screen

protected:
    // The growth strategy that builds the level: the one its parameters name.
    virtual LevelGenerator* Generator(const LevelData& level) const;
};

class Progression_LoadLevel_CustomParams : public Progresison_LoadLevel {
public:
    engine::AssetRef<LevelGenerator> cunstomGen;

    void Read(engine::FieldReader& r) override;

protected:
    LevelGenerator* Generator(const LevelData& level) const override;
};

}  // namespace game
