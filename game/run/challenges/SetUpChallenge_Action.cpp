// Applying the current challenge to the run.
#include "game/run/challenges/SetUpChallenge_Action.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "game/board/hub/MainGameLevelMapController.h"
#include "game/generation/driver/LevelGenerationController.h"
#include "game/run/campaign/CampaignChanger.h"
#include "game/run/campaign/CompainLevelsData_SO.h"
#include "game/run/challenges/ChallengeRunController.h"
#include "game/run/challenges/ChallengeRunData.h"
#include "game/run/items/Item.h"
#include "game/run/items/ItemHolder_SO.h"
#include "game/run/player/Player.h"
#include "game/run/player/PlayerGoldController.h"
#include "game/run/player/PlayerHPController.h"
#include "game/run/player/PlayerItemsController.h"
#include "game/run/player/PlayerRoomRewardController.h"
#include "game/run/player/PlayerTrinketController.h"
#include "game/run/pools/ItemPoolController.h"
#include "game/run/progression/GameProgressionController.h"
#include "game/run/progression/ITransitionScreen.h"

namespace game {

// Turns the current challenge's settings into changes of the player, the item pools, the run's
// campaign and the level generation. DoAction applies the fresh-run part first, then the part for
// every run, and starts the challenge last, so its events begin on a run that is already changed.
// Each block checks the switch or asset that belongs to it, so a setting the challenge doesn't use
// leaves the run's own value in place. HideSteps compares step actions by identity, so loadShop
// and loadTreasureRoom must be the very assets the campaign's steps refer to.
void SetUpChallenge_Action::Read(engine::FieldReader& r) {
    ProgressionAction::Read(r);
    r.Required("ChallengeRunController", ChallengeRunController);
    r.Field("SkipTransition", SkipTransition);
    r.Field("loadTreasureRoom", loadTreasureRoom);
    r.Field("loadShop", loadShop);
}

void SetUpChallenge_Action::DoAction(GameProgressionController& progression, MainGameLevelMapController* main) {
    if (!ChallengeRunController) return;
    // A plain run has no current challenge: both apply methods are passed over, but StartChallenge
    // below still runs.
    if (const ChallengeRunData* c = ChallengeRunController->CurentChallenge) {
        if (!progression.IsContinuedRun()) ApplyOnFreshRun(*c, progression, main);
        ApplyOnEveryRun(*c, progression, main);
    }
    ChallengeRunController->StartChallenge(&progression);
}

void SetUpChallenge_Action::ApplyOnFreshRun(const ChallengeRunData& c, GameProgressionController& progression,
                                            MainGameLevelMapController* main) const {
    Player* player = Player::instance;
    if (!player) return;
    if (c.OverrrideStartHP && player->playerHPController) {
        // The container count goes in before the hearts, so SetStartHP already finds the
        // challenge's limit.
        player->playerHPController->maxHpSlotsCount = c.maxHpContainers;
        player->playerHPController->SetStartHP(c.redHpOnStart);
    }
    // The cap itself is allowed: with maxGold 50 a start of 50 is set, while 51 changes nothing
    // and raises no GoldChanged.
    if (PlayerGoldController* gold = player->goldController.Get(); c.OverrideGold && gold) {
        // A start above the cap leaves the gold as it is.
        if (gold->maxGold >= c.GoldOnStart) {
            gold->gold = c.GoldOnStart;
            // The gold is written straight to the field, so the event is raised here by hand to
            // tell the listeners.
            gold->GoldChanged.Invoke(*gold);
        }
    }
    PlayerItemsController* inventory = player->itemsController.Get();
    ItemPoolController* pools = progression.ItemPoolController.Get();
    if (!inventory) return;
    Item::ItemExternalEventArgs args = inventory->ExternalArgs();
    // A null main keeps whatever board ExternalArgs has filled in.
    if (main) args.mainGameController = main;
    // Items are taken by Name, since the list holds templates and the inventory holds copies.
    // Taking comes before giving, so a removal can't hit a copy that the next block adds.
    if (c.removeItemsFromPlayer)
        for (const engine::TemplateRef& item : c.itemsToRemove)
            if (const Item* data = ItemHolder_SO::ItemOf(item.Get())) inventory->RemoveItem(data->Name, args);
    if (c.AddItemsOnStart)
        for (const engine::TemplateRef& item : c.itemsToAdd) {
            if (!item) continue;
            // The inventory gets a copy of its own, created under its game object; the template
            // stays untouched.
            if (Item* copy = progression.world().Instantiate<Item>(*item, &inventory->gameObject()))
                inventory->AddItem(copy, args);
            // The pools are told of the template, not of the copy, so that a start item isn't
            // offered again as if the player lacked it.
            if (pools) pools->OnItemPooled(item.Get());
        }
    if (c.RemoveItemsFromPool && pools)
        for (const engine::TemplateRef& item : c.itemsToPool) pools->OnItemPooled(item.Get());
}

void SetUpChallenge_Action::ApplyOnEveryRun(const ChallengeRunData& c, GameProgressionController& progression,
                                            MainGameLevelMapController* main) const {
    // A missing player doesn't end the method, unlike on a fresh run: the campaign and the level
    // generation below are changed without one.
    Player* player = Player::instance;
    // The containers are no part of the run save: a continued run needs them set again, or its hearts
    // would be cut to the default containers.
    if (c.OverrrideStartHP && player && player->playerHPController)
        player->playerHPController->maxHpSlotsCount = c.maxHpContainers;
    if (c.AddTrinket && c.Trinket && player && player->trinketController) {
        PlayerTrinketController& holder = *player->trinketController;
        // The trinket held so far is destroyed before the new one is set, so its object doesn't
        // stay behind in the scene.
        if (Item* old = holder.trinket.Get()) progression.world().Destroy(&old->gameObject());
        holder.SetTrinket(progression.world().Instantiate<Item>(*c.Trinket, &holder.gameObject()));
    }
    if (c.OverrideRoomReward && player && player->roomRewardController) {
        player->roomRewardController->baseRoomReward = c.baseReward;
        player->roomRewardController->rewardIncreasePerCombo = c.rewardPerCombo;
    }
    bool campaignChanged = false;
    if (CompainLevelsData_SO* campaign = progression.Campaign()) {
        // Hiding comes before the campaign changer, which therefore sees the skipped steps, and a
        // shop or treasure room that the changer puts in stays visible.
        if (c.HideShops) HideSteps(*campaign, loadShop.Get());
        if (c.HideTreasureRooms) HideSteps(*campaign, loadTreasureRoom.Get());
        if (c.customCampaignChanger) c.customCampaignChanger->ChangeCampaign(*campaign);
        // This follows the challenge's settings, not a comparison of the steps, so the strip is
        // built again even if no step matched.
        campaignChanged = c.HideShops || c.HideTreasureRooms || c.customCampaignChanger;
    }
    // The strip was built from the campaign as it was: built again, it shows no hidden step and every
    // rewritten one.
    if (campaignChanged && progression.ScreenTransitionController)
        progression.ScreenTransitionController->SetUp(progression);
    if (LevelGenerationController* generation = main ? main->LevelGenerationController.Get() : nullptr) {
        // Without a generator or changer of its own, the challenge leaves the one the board
        // already has.
        if (c.secretRoomGenerator) generation->SecretRoomGenerator = c.secretRoomGenerator;
        if (c.paramsChanger) generation->GenerationParamsChanger = c.paramsChanger;
    }
}

void SetUpChallenge_Action::HideSteps(CompainLevelsData_SO& campaign, const ProgressionAction* hidden) const {
    // Both checks matter: a null `hidden` would match every step that has no action, and a missing
    // SkipTransition would leave the hidden steps with nothing to run.
    if (!hidden || !SkipTransition) return;
    // Only the action is swapped and the step stays in the list, so the positions of the later
    // steps don't shift: fight, shop, boss becomes fight, skip, boss.
    for (CompainLevelsData_SO::CompainLevel& step : campaign.levels)
        if (step.levelAction.Get() == hidden) step.levelAction = SkipTransition;
}

ENGINE_ASSET(SetUpChallenge_Action);

}  // namespace game
