// The parts of the run save, each kept by one scene component under its part name in GameLevelSaveLoadData.
// Classes that the game nests in their owner (PlayerGoldController::GoldSaveData) take them in with a
// `using`.
//
// part name                             record                         owner
// "GameLevelProgressionSave"            ProgressionSaveData            GameProgressionController
// "StatisticsSaveData"                  StatisticsSaveData             StatisticsController
// "Shop_Save_Data"                      ShopSaveData                   ShopRoomController
// "GoldSave"                            GoldSaveData                   PlayerGoldController
// "HpSaveData"                          HpSaveData                     PlayerHPController
// "PlayerItemsSave"                     ItemsSaveData                  PlayerItemsController
// "MagicWand_SaveData"                  MagicWand_SaveData             the wand agent
// "MakeExplosionsAchievementSaveData"   ExplosionAchievementSaveData   Achievement_MakeExplosions
// "NoDamageSaveData"                    NoDamageSaveData               Achievement_Campaign_NoDamage
#pragma once

#include <string>
#include <vector>

#include "game/foundation/records/SaveData.h"

namespace game {

// Where the run stands in its campaign.
struct ProgressionSaveData : SaveData {
    int actionCount = 0;                 // the progression's step counter
    std::vector<std::string> itemNames;  // the items left in the run's item pool
    int actionsForTransition = 0;
    bool hasChallenge = false;
    int curentChallengeID = -1;  // -1 without a challenge
    bool hasCampaign = false;
    std::string curentCampaign;  // the campaign asset's name

    ProgressionSaveData() = default;
    ProgressionSaveData(int actionCount_, int transitionAction, std::vector<std::string> itemNames_,
                        bool hasChallenge_, int curentChallengeID_, bool hasCampaign_,
                        std::string curentCampaign_)
        : actionCount(actionCount_),
          itemNames(std::move(itemNames_)),
          actionsForTransition(transitionAction),
          hasChallenge(hasChallenge_),
          curentChallengeID(curentChallengeID_),
          hasCampaign(hasCampaign_),
          curentCampaign(std::move(curentCampaign_)) {}

    std::string_view TypeName() const override { return "ProgressionSaveData"; }
    void Serialize(RecordArchive& a) override {
        SaveData::Serialize(a);
        a.Value(actionCount, "actionCount", 0, kMaxRunSteps);
        a.Value(itemNames);
        // Only the steps run so far that needed a transition: never more than the steps run.
        a.Value(actionsForTransition, "actionsForTransition", 0, actionCount);
        a.Value(hasChallenge);
        a.Value(curentChallengeID);  // a key (-1 without a challenge)
        a.Value(hasCampaign);
        a.Value(curentCampaign);
    }
    bool operator==(const ProgressionSaveData&) const = default;
};

// The run's statistics (StatisticsController::StatisticsSaveData).
struct StatisticsSaveData : SaveData {
    std::vector<int> roomIds;
    std::vector<int> achievementsIds;
    int levelsCompleted = 0;
    double gameTimePlayed = 0;
    int revivesUsed = 0;

    std::string_view TypeName() const override { return "StatisticsSaveData"; }
    void Serialize(RecordArchive& a) override {
        SaveData::Serialize(a);
        a.Value(roomIds);          // keys
        a.Value(achievementsIds);  // keys
        a.Value(levelsCompleted, "levelsCompleted", 0, kMaxRunSteps);
        a.Value(gameTimePlayed, "gameTimePlayed", 0.0, kMaxStoredSeconds);
        a.Value(revivesUsed, "revivesUsed", 0, kMaxStoredCount);
    }
    bool operator==(const StatisticsSaveData&) const = default;
};

struct ShopSaveData : SaveData {
    int shopIndex = 0;

    std::string_view TypeName() const override { return "ShopSaveData"; }
    void Serialize(RecordArchive& a) override {
        SaveData::Serialize(a);
        a.Value(shopIndex, "shopIndex", 0, kMaxRunSteps);
    }
    bool operator==(const ShopSaveData&) const = default;
};

struct GoldSaveData : SaveData {
    int gold = 0;
    int maxGold = 0;

    std::string_view TypeName() const override { return "GoldSaveData"; }
    void Serialize(RecordArchive& a) override {
        SaveData::Serialize(a);
        a.Value(gold, "gold", 0, kMaxStoredCount);
        a.Value(maxGold, "maxGold", 0, kMaxStoredCount);
    }
    bool operator==(const GoldSaveData&) const = default;
};

struct HpSaveData : SaveData {
    static constexpr int kHeartKinds = 3;  // the numbers of the heart kinds: red 0, empty 1, blue 2
    std::vector<int> hpTypes;

    std::string_view TypeName() const override { return "HpSaveData"; }
    void Serialize(RecordArchive& a) override {
        SaveData::Serialize(a);
        a.Value(hpTypes, "hpTypes", 0, kHeartKinds - 1);
    }
    bool operator==(const HpSaveData&) const = default;
};

struct ItemsSaveData : SaveData {
    std::vector<std::string> itemNames;

    std::string_view TypeName() const override { return "ItemsSaveData"; }
    void Serialize(RecordArchive& a) override {
        SaveData::Serialize(a);
        a.Value(itemNames);
    }
    bool operator==(const ItemsSaveData&) const = default;
};

struct MagicWand_SaveData : SaveData {
    bool hasUnlocks = false;
    std::vector<int> ids;

    std::string_view TypeName() const override { return "MagicWand_SaveData"; }
    void Serialize(RecordArchive& a) override {
        SaveData::Serialize(a);
        a.Value(hasUnlocks);
        a.Value(ids);  // keys
    }
    bool operator==(const MagicWand_SaveData&) const = default;
};

// Achievement_MakeExplosions::ExplosionAchievementSaveData.
struct ExplosionAchievementSaveData : SaveData {
    int count = 0;

    std::string_view TypeName() const override { return "ExplosionAchievementSaveData"; }
    void Serialize(RecordArchive& a) override {
        SaveData::Serialize(a);
        a.Value(count, "count", 0, kMaxStoredCount);
    }
    bool operator==(const ExplosionAchievementSaveData&) const = default;
};

// Achievement_Campaign_NoDamage::NoDamageSaveData.
struct NoDamageSaveData : SaveData {
    bool isNoDamage = false;

    std::string_view TypeName() const override { return "NoDamageSaveData"; }
    void Serialize(RecordArchive& a) override {
        SaveData::Serialize(a);
        a.Value(isNoDamage);
    }
    bool operator==(const NoDamageSaveData&) const = default;
};

// CheatRunMark::CheatRunSaveData: a developer cheat has been used in the run.
struct CheatRunSaveData : SaveData {
    bool cheatsUsed = false;

    std::string_view TypeName() const override { return "CheatRunSaveData"; }
    void Serialize(RecordArchive& a) override {
        SaveData::Serialize(a);
        a.Value(cheatsUsed);
    }
    bool operator==(const CheatRunSaveData&) const = default;
};

}  // namespace game
