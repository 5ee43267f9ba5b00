// The achievements kept in the run save.
#include "game/meta/achievements/kinds/RunSavedAchievements.h"

#include "engine/core/TypeRegistry.h"
#include "game/board/hub/MainGameLevelMapController.h"
#include "game/meta/achievements/kinds/RunFacts.h"
#include "game/run/campaign/CompainLevelsData_SO.h"
#include "game/run/player/Player.h"

namespace game {

// Keeps two achievements' progress up to date during a run by listening to scene objects:
// explosions raise a count, and damage clears a flag. OnRunStarted resets the progress, calls the
// base and then attaches the listener. OnSaveRequest packs the count or the flag into a record,
// and OnLoad puts it back.
void Achievement_MakeExplosions::Read(engine::FieldReader& r) {
    MidGameSaveLoadAchievement::Read(r);
    r.Field("explosionsNeeded", explosionsNeeded);
}

void Achievement_MakeExplosions::OnRunStarted(const AchivementArgs& args) {
    achivementArgs = args;
    // Reset before the base call: a count that OnLoad restores during that call survives, while a
    // later reset would wipe it.
    explosionCount = 0;
    MidGameSaveLoadAchievement::OnRunStarted(args);
    // Listen would replace the old listener, but it is reached only when the scene has a
    // controller, so the previous run's listener is dropped here in any case.
    explosions_.Stop();
    if (const MainGameLevelMapController* main = args.MainGame.Get())
        if (ExplosionController* controller = ExplosionController::Of(*main))
            explosions_.Listen(*controller, controller->onAfterExplosion, *this,
                               [this](Explosion&, ExplosionResult*) { OnExplosion(); });
}

void Achievement_MakeExplosions::OnExplosion() {
    // With 33 needed, explosions 1 to 32 return here and the 33rd goes on. A count restored as 20
    // needs 13 more.
    if (++explosionCount < explosionsNeeded) return;
    // Detached before unlocking, so further explosions in this run cannot unlock again.
    explosions_.Stop();
    // The explosion event carries no achievement arguments, so those stored at the run's start are
    // used.
    UnlockAchivement(achivementArgs);
}

void Achievement_MakeExplosions::OnRunVictory(const AchivementArgs& args) {
    explosions_.Stop();
    MidGameSaveLoadAchievement::OnRunVictory(args);
}

void Achievement_MakeExplosions::OnRunDefeat(const AchivementArgs& args) {
    explosions_.Stop();
    MidGameSaveLoadAchievement::OnRunDefeat(args);
}

std::shared_ptr<ExplosionAchievementSaveData> Achievement_MakeExplosions::OnSaveRequest() {
    auto data = std::make_shared<ExplosionAchievementSaveData>();
    data->count = explosionCount;
    return data;
}

void Achievement_Campaign_NoDamage::Read(engine::FieldReader& r) {
    MidGameSaveLoadAchievement::Read(r);
    r.Required("Campaign", Campaign);
}

bool Achievement_Campaign_NoDamage::CanInvoke(const AchivementArgs& args) {
    return RunFacts::Plays(args, Campaign.Get());
}

void Achievement_Campaign_NoDamage::OnRunStarted(const AchivementArgs& args) {
    noDamage = true;
    MidGameSaveLoadAchievement::OnRunStarted(args);
    damage_.Stop();
    const Player* player = args.Player.Get();
    if (PlayerHPController* hearts = player ? player->playerHPController.Get() : nullptr)
        damage_.Listen(*hearts, hearts->afterTakeDamage, *this, [this](PlayerHPController::HpEventArgs& hit) {
            // The flag only falls: one hit with a change above 0 spoils the whole run, and healing
            // does not bring it back.
            if (hit.change > 0) noDamage = false;
        });
}

void Achievement_Campaign_NoDamage::OnRunVictory(const AchivementArgs& args) {
    MidGameSaveLoadAchievement::OnRunVictory(args);
    // CanInvoke looks at the campaign alone, so the challenge is ruled out here.
    if (noDamage && RunFacts::NoChallenge(args) && RunFacts::Plays(args, Campaign.Get()))
        UnlockAchivement(args);
}

std::shared_ptr<NoDamageSaveData> Achievement_Campaign_NoDamage::OnSaveRequest() {
    auto data = std::make_shared<NoDamageSaveData>();
    data->isNoDamage = noDamage;
    return data;
}

ENGINE_ASSET(Achievement_MakeExplosions);
ENGINE_ASSET(Achievement_Campaign_NoDamage);

}  // namespace game
