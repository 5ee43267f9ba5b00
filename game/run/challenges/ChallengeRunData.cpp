// Reading and checking a challenge.
#include "game/run/challenges/ChallengeRunData.h"

#include "engine/core/TypeRegistry.h"
#include "game/generation/driver/GenerationParamsChanger.h"
#include "game/generation/generators/SecretRoomGenerator.h"
#include "game/run/campaign/CampaignChanger.h"
#include "game/run/campaign/CompainLevelsData_SO.h"
#include "game/run/items/ItemHolder_SO.h"

namespace game {

// Loads a challenge's rules and checks that they can be applied. Many settings pair a switch with
// its values, such as OverrideGold with GoldOnStart, and the values are read whether or not the
// switch is on. Read does not compare fields with one another; that is left to Validate, which
// carries on after a problem so that one pass can report several.
void ChallengeRunData::Read(engine::FieldReader& r) {
    r.Required("challengeId", challengeId);
    r.Required("Name", Name);
    r.Field("description", description);
    r.Field("Compain", Compain);
    r.Field("HideTreasureRooms", HideTreasureRooms);
    r.Field("HideShops", HideShops);
    r.Field("OverrrideStartHP", OverrrideStartHP);
    r.Field("redHpOnStart", redHpOnStart);
    r.Field("maxHpContainers", maxHpContainers);
    r.Field("AddItemsOnStart", AddItemsOnStart);
    r.Field("itemsToAdd", itemsToAdd);
    r.Field("UsesUnlocks", UsesUnlocks);
    r.Field("challengeItemPool", challengeItemPool);
    r.Field("RemoveItemsFromPool", RemoveItemsFromPool);
    r.Field("itemsToPool", itemsToPool);
    r.Field("removeItemsFromPlayer", removeItemsFromPlayer);
    r.Field("itemsToRemove", itemsToRemove);
    r.Field("OverrideGold", OverrideGold);
    r.Field("GoldOnStart", GoldOnStart);
    r.Field("OverrideRoomReward", OverrideRoomReward);
    r.Field("baseReward", baseReward);
    r.Field("rewardPerCombo", rewardPerCombo);
    r.Field("AddTrinket", AddTrinket);
    r.Field("Trinket", Trinket);
    r.Field("customCampaignChanger", customCampaignChanger);
    r.Field("secretRoomGenerator", secretRoomGenerator);
    r.Field("paramsChanger", paramsChanger);
}

void ChallengeRunData::Validate(engine::ContentProblems& problems) const {
    // -1 stands for "no challenge" in the run save.
    if (challengeId < 0) Problem(problems, "challengeId", "must be 0 or more");
    // The field name and index tell the designer which entry is wrong: the third template of
    // itemsToAdd is reported as itemsToAdd[2].
    auto itemsNamed = [&](const std::vector<engine::TemplateRef>& items, const char* field) {
        for (size_t i = 0; i < items.size(); ++i)
            if (!ItemHolder_SO::ItemOf(items[i].Get()))
                Problem(problems, std::string(field) + "[" + std::to_string(i) + "]", "the template is no item");
    };
    // The lists are checked even while their switches are off, unlike Trinket below, which may
    // stay empty until AddTrinket is set.
    itemsNamed(itemsToAdd, "itemsToAdd");
    itemsNamed(itemsToPool, "itemsToPool");
    itemsNamed(itemsToRemove, "itemsToRemove");
    if (AddTrinket && !ItemHolder_SO::ItemOf(Trinket.Get()))
        Problem(problems, "Trinket", "AddTrinket needs an item template");
    // The default 3 hearts in 6 containers pass, while 0 or 7 hearts do not. As at least 1 heart
    // is needed, a maxHpContainers below 1 is reported too.
    if (OverrrideStartHP && (redHpOnStart < 1 || redHpOnStart > maxHpContainers))
        Problem(problems, "redHpOnStart", "the start hearts must be at least 1 and fit maxHpContainers");
}

ENGINE_ASSET(ChallengeRunData);

}  // namespace game
