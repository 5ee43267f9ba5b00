// A challenge: a rule set that rewrites a run. It may play its own campaign with its own item pools, start
// the player with other hearts, gold, items or a trinket, take items out of the pools, change the room reward,
// hide the campaign's shops or treasure rooms, rewrite the run's copy of the campaign, and change how secret
// rooms are placed. SetUpChallenge_Action applies it when the run starts; the subclasses (BlindChallenge,
// Darkness_Challenge, CustomAgentChallenge) add a set-up of their own in OnSetUp.
//
// `challengeId` is the stable key of saves and the profile's "Challenges" record: never change or reuse one.
// The display name is the text key "challenge_name_" + Name.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Template.h"
#include "game/foundation/localization/ILocalizationCollectable.h"

namespace game {

class CampaignChanger;
class CompainLevelsData_SO;
class GameProgressionController;
class GenerationParamsChanger;
class ItemHolder_SO;
class MainGameLevelMapController;
class SecretRoomGenerator;

class ChallengeRunData : public engine::DataAsset, public ILocalizationCollectable {
public:
    int challengeId = 0;  // "id" of the stored records ("challengeId" in content; DataAsset::id names the asset)
    std::string Name;
    std::string description;  // the designer's note; the player reads ChallengeRunDescriptionHolder's text
    engine::AssetRef<CompainLevelsData_SO> Compain;  // null: the default campaign
    bool HideTreasureRooms = false, HideShops = false;
    bool OverrrideStartHP = false;
    int redHpOnStart = 3, maxHpContainers = 6;
    bool AddItemsOnStart = false;
    std::vector<engine::TemplateRef> itemsToAdd;
    bool UsesUnlocks = false;                           // the profile's unlocked items join the pools
    engine::AssetRef<ItemHolder_SO> challengeItemPool;  // replaces the default pools on a fresh run
    bool RemoveItemsFromPool = false;
    std::vector<engine::TemplateRef> itemsToPool;  // taken out of the pools at the start
    bool removeItemsFromPlayer = false;
    std::vector<engine::TemplateRef> itemsToRemove;  // taken from the player at the start, by name
    bool OverrideGold = false;
    int GoldOnStart = 0;
    bool OverrideRoomReward = false;
    int baseReward = 1, rewardPerCombo = 0;
    bool AddTrinket = false;
    engine::TemplateRef Trinket;
    engine::AssetRef<CampaignChanger> customCampaignChanger;
    engine::AssetRef<game::SecretRoomGenerator> secretRoomGenerator;
    engine::AssetRef<GenerationParamsChanger> paramsChanger;

    void Read(engine::FieldReader& r) override;
    void Validate(engine::ContentProblems& problems) const override;

    std::string NameKey() const { return "challenge_name_" + Name; }
    std::vector<LocalizedString> OnLocalizationCollection() const override { return {{NameKey(), Name}}; }
    std::vector<std::string> GetLocalizationIDs() const override { return {NameKey()}; }
    bool SkipLocalization() const override { return false; }

    // The challenge's own set-up when its run starts (fresh or continued); nothing by default.
    virtual void OnSetUp(GameProgressionController& progression, MainGameLevelMapController* main) {
        (void)progression, (void)main;
    }
};

}  // namespace game
