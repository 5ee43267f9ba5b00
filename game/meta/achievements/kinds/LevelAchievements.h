// The achievements that watch the levels of a run:
// - Achievement_Perfection: `LevelsNeeded` levels in a row won without damage, within one run;
// - Achievement_NoPickaxe: in the `normal` or `hard` campaign, a level won without using the pickaxe
//   (`pick_prefab`, by its Name);
// - Achievement_GetMaxHP: `hpTpUnlock` heart containers held, checked as a container is added;
// - Achivement_GetMaxGold: `goldToUnlock` gold held, checked at every change of the gold.
#pragma once

#include "engine/core/Assets.h"
#include "engine/core/Template.h"
#include "game/meta/achievements/Achievment.h"
#include "game/meta/achievements/kinds/SceneListener.h"
#include "game/run/items/Item.h"
#include "game/run/player/PlayerGoldController.h"
#include "game/run/player/PlayerHPController.h"

namespace game {

class CompainLevelsData_SO;

class Achievement_Perfection : public Achievment {
public:
    int LevelsNeeded = 1;
    int levels = 0;
    bool isTakenDamageThisLevel = false;
    AchivementArgs achivementArgs;

    void Read(engine::FieldReader& r) override;
    void Validate(engine::ContentProblems& problems) const override;
    void OnRunStarted(const AchivementArgs& args) override;
    void OnRunVictory(const AchivementArgs&) override { StopListening(); }
    void OnRunDefeat(const AchivementArgs&) override { StopListening(); }

private:
    void OnLevelWon();
    void StopListening();
    SceneListener<PlayerHPController::HpEventArgs&> damage_;
    SceneListener<> victory_;
};

class Achievement_NoPickaxe : public Achievment {
public:
    engine::TemplateRef pick_prefab;
    bool usedPickaxe = false;
    engine::AssetRef<CompainLevelsData_SO> normal, hard;
    AchivementArgs achivementArgs;

    void Read(engine::FieldReader& r) override;
    void OnRunStarted(const AchivementArgs& args) override;

private:
    void OnItemUsed(const Item& item);
    void OnLevelWon();
    SceneListener<Item&, const Item::ItemExternalEventArgs&> uses_;
    SceneListener<> victory_;
};

class Achievement_GetMaxHP : public Achievment {
public:
    int hpTpUnlock = 10;
    AchivementArgs args;

    void Read(engine::FieldReader& r) override;
    void OnRunStarted(const AchivementArgs& runArgs) override;
    void UnsubFromGold() { containers_.Stop(); }

private:
    SceneListener<PlayerHPController::HpEventArgs&> containers_;
};

class Achivement_GetMaxGold : public Achievment {
public:
    int goldToUnlock = 99;
    AchivementArgs args;

    void Read(engine::FieldReader& r) override;
    void OnRunStarted(const AchivementArgs& runArgs) override;
    void UnsubFromGold() { gold_.Stop(); }

private:
    SceneListener<PlayerGoldController&> gold_;
};

}  // namespace game
