// The achievements whose progress within a run is kept in the run save, so a continued run resumes it:
// - Achievement_MakeExplosions: `explosionsNeeded` real explosions in one run (digging tools' fake ones do
//   not count); part "MakeExplosionsAchievementSaveData";
// - Achievement_Campaign_NoDamage: `Campaign` won without a challenge and without taking damage (a hit a
//   shield blocks to 0 does not count); part "NoDamageSaveData".
#pragma once

#include <memory>
#include <string>

#include "engine/core/Assets.h"
#include "game/foundation/runsave/RunSaveRecords.h"
#include "game/meta/achievements/MidGameSaveLoadAchievement.h"
#include "game/meta/achievements/kinds/SceneListener.h"
#include "game/run/explosions/ExplosionController.h"
#include "game/run/player/PlayerHPController.h"

namespace game {

class CompainLevelsData_SO;

class Achievement_MakeExplosions : public MidGameSaveLoadAchievement<ExplosionAchievementSaveData> {
public:
    using ExplosionAchievementSaveData = game::ExplosionAchievementSaveData;

    int explosionsNeeded = 33;
    int explosionCount = 0;
    AchivementArgs achivementArgs;

    void Read(engine::FieldReader& r) override;
    void OnRunStarted(const AchivementArgs& args) override;
    void OnRunVictory(const AchivementArgs& args) override;
    void OnRunDefeat(const AchivementArgs& args) override;

protected:
    void OnLoad(const ExplosionAchievementSaveData& saved) override { explosionCount = saved.count; }
    std::shared_ptr<ExplosionAchievementSaveData> OnSaveRequest() override;
    bool CanInvoke(const AchivementArgs&) override { return true; }
    std::string GetSaveName() const override { return "MakeExplosionsAchievementSaveData"; }

private:
    void OnExplosion();
    SceneListener<Explosion&, ExplosionResult*> explosions_;
};

class Achievement_Campaign_NoDamage : public MidGameSaveLoadAchievement<NoDamageSaveData> {
public:
    using NoDamageSaveData = game::NoDamageSaveData;

    bool noDamage = true;
    engine::AssetRef<CompainLevelsData_SO> Campaign;

    void Read(engine::FieldReader& r) override;
    void OnRunStarted(const AchivementArgs& args) override;
    void OnRunVictory(const AchivementArgs& args) override;
    bool IsNoDamage() const { return noDamage; }

protected:
    void OnLoad(const NoDamageSaveData& saved) override { noDamage = saved.isNoDamage; }
    std::shared_ptr<NoDamageSaveData> OnSaveRequest() override;
    bool CanInvoke(const AchivementArgs& args) override;
    std::string GetSaveName() const override { return "NoDamageSaveData"; }

private:
    SceneListener<PlayerHPController::HpEventArgs&> damage_;
};

}  // namespace game
