// The achievements of a run's levels.
#include "game/meta/achievements/kinds/LevelAchievements.h"

#include "engine/core/TypeRegistry.h"
#include "game/board/hub/MainGameLevelMapController.h"
#include "game/meta/achievements/kinds/RunFacts.h"
#include "game/run/campaign/CompainLevelsData_SO.h"
#include "game/run/items/ItemHolder_SO.h"
#include "game/run/player/Player.h"
#include "game/run/player/PlayerItemsController.h"

namespace game {

namespace {

// The achievements here subscribe at run start to events of the player or the level hub, keep that
// run's args, and unlock from inside an event once their condition holds. Old listeners are
// stopped before new ones are added, so a new run does not count an event twice, and they are
// stopped again just before UnlockAchivement. Without a player or hub, the matching events are not
// listened to.
PlayerHPController* Hearts(const AchievmentAction::AchivementArgs& args) {
    const Player* player = args.Player.Get();
    return player ? player->playerHPController.Get() : nullptr;
}

}  // namespace

// --- Perfection ---

void Achievement_Perfection::Read(engine::FieldReader& r) {
    Achievment::Read(r);
    r.Required("LevelsNeeded", LevelsNeeded);
}

void Achievement_Perfection::Validate(engine::ContentProblems& problems) const {
    Achievment::Validate(problems);
    if (LevelsNeeded < 1) Problem(problems, "LevelsNeeded", "at least one level is needed");
}

void Achievement_Perfection::OnRunStarted(const AchivementArgs& args) {
    achivementArgs = args;
    levels = 0;
    isTakenDamageThisLevel = false;
    StopListening();
    if (PlayerHPController* hearts = Hearts(args))
        damage_.Listen(*hearts, hearts->afterTakeDamage, *this, [this](PlayerHPController::HpEventArgs& hit) {
            // A hit whose change is zero leaves the level clean.
            if (hit.change != 0) isTakenDamageThisLevel = true;
        });
    if (MainGameLevelMapController* main = args.MainGame.Get())
        victory_.Listen(*main, main->onVictory, *this, [this] { OnLevelWon(); });
}

// With LevelsNeeded at 3, two clean levels bring levels to 2; if the third is won after a hit,
// levels goes back to 0 and the flag is cleared, so three more clean levels are needed.
void Achievement_Perfection::OnLevelWon() {
    if (isTakenDamageThisLevel) {
        levels = 0;
        isTakenDamageThisLevel = false;
        return;
    }
    if (++levels < LevelsNeeded) return;
    StopListening();
    UnlockAchivement(achivementArgs);
}

void Achievement_Perfection::StopListening() {
    damage_.Stop();
    victory_.Stop();
}

// --- No pickaxe ---

void Achievement_NoPickaxe::Read(engine::FieldReader& r) {
    Achievment::Read(r);
    r.Required("pick_prefab", pick_prefab);
    r.Field("normal", normal);
    r.Field("hard", hard);
}

void Achievement_NoPickaxe::OnRunStarted(const AchivementArgs& args) {
    uses_.Stop();
    victory_.Stop();
    // Tested after the old listeners are stopped, so a run of another campaign cannot unlock
    // through them.
    if (!RunFacts::Plays(args, normal.Get()) && !RunFacts::Plays(args, hard.Get())) return;
    achivementArgs = args;
    usedPickaxe = false;
    const Player* player = args.Player.Get();
    if (PlayerItemsController* items = player ? player->itemsController.Get() : nullptr)
        uses_.Listen(*items, items->OnItemUsed, *this,
                     [this](Item& item, const Item::ItemExternalEventArgs&) { OnItemUsed(item); });
    if (MainGameLevelMapController* main = args.MainGame.Get())
        victory_.Listen(*main, main->onVictory, *this, [this] { OnLevelWon(); });
}

void Achievement_NoPickaxe::OnItemUsed(const Item& item) {
    const Item* pickaxe = ItemHolder_SO::ItemOf(pick_prefab.Get());
    // Any item that shares the template's Name counts as the pickaxe. The flag then stays set
    // until a level is won or a tracked run starts.
    if (pickaxe && item.Name == pickaxe->Name) usedPickaxe = true;
}

// There is no streak here: a level won with the pickaxe only clears the flag, and the next one won
// without it unlocks.
void Achievement_NoPickaxe::OnLevelWon() {
    if (usedPickaxe) {
        usedPickaxe = false;  // the next level starts clean
        return;
    }
    uses_.Stop();
    victory_.Stop();
    UnlockAchivement(achivementArgs);
}

// --- Heart containers and gold ---

void Achievement_GetMaxHP::Read(engine::FieldReader& r) {
    Achievment::Read(r);
    r.Field("hpTpUnlock", hpTpUnlock);
}

void Achievement_GetMaxHP::OnRunStarted(const AchivementArgs& runArgs) {
    args = runArgs;
    containers_.Stop();
    PlayerHPController* hearts = Hearts(runArgs);
    if (!hearts) return;
    containers_.Listen(*hearts, hearts->afterCntainerAdd, *this,
                       [this, hearts](PlayerHPController::HpEventArgs&) {
                           // With hpTpUnlock at 10, a maximum of 9 returns here and the listener
                           // stays for the next container; 10 or more unlocks.
                           if (hearts->GetMaxHP() < hpTpUnlock) return;
                           // In this class UnsubFromGold stops containers_, so a further container
                           // does not unlock again.
                           UnsubFromGold();
                           UnlockAchivement(args);
                       });
}

void Achivement_GetMaxGold::Read(engine::FieldReader& r) {
    Achievment::Read(r);
    r.Field("goldToUnlock", goldToUnlock);
}

void Achivement_GetMaxGold::OnRunStarted(const AchivementArgs& runArgs) {
    args = runArgs;
    gold_.Stop();
    const Player* player = runArgs.Player.Get();
    PlayerGoldController* gold = player ? player->goldController.Get() : nullptr;
    if (!gold) return;
    gold_.Listen(*gold, gold->GoldChanged, *this, [this](PlayerGoldController& g) {
        // Compares the gold held now, not the total earned: with goldToUnlock at 99, holding 98
        // returns, and spending moves the goal further away.
        if (g.gold < goldToUnlock) return;
        UnsubFromGold();
        UnlockAchivement(args);
    });
}

ENGINE_ASSET(Achievement_Perfection);
ENGINE_ASSET(Achievement_NoPickaxe);
ENGINE_ASSET(Achievement_GetMaxHP);
ENGINE_ASSET(Achivement_GetMaxGold);

}  // namespace game
