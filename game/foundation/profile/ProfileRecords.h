// The records of the profile, one per key of the profile container. Each holder (a SaveLoadComponent<T>)
// keeps one of them; classes that the game nests in their holder (MainStatisticsCollector::StatsSaveData)
// take them in with a `using`.
//
// key                  record                       key                  record
// "Unlocks"            SaveData                     "MainStatistics"     StatsSaveData
// "Achievements"       AchievementSaveData          "Mobile_Statistics"  MobileStatsSaveData
// "Challenges"         ChallengesSaveData           "CurrencyController" CurrencySaveData
// "Options"            GameOptionSaveData           "ItemBoxWindow"      ItemBoxSaveData
// "GamePlayOptions"    GamePlayOptionSaveData       "PreperationWindow"  PreperationWindowSaveData
// "Cheats"             CheatsData                   "PresentSaveData"    PresentSaveData
// "triggers"           TriggerSaveData              "GameSave"           GameLevelSaveLoadData
// "WeekRun"            WeeklyRunSaveData
// "dailyRun"           DailyRunSaveData
#pragma once

#include <string>
#include <vector>

#include "game/foundation/records/SaveData.h"

namespace game {

struct AchievementSaveData : SaveData {
    std::vector<int> achievementsUnlocked;

    std::string_view TypeName() const override { return "AchievementSaveData"; }
    void Serialize(RecordArchive& a) override {
        SaveData::Serialize(a);
        a.Value(achievementsUnlocked);  // keys
    }
    bool operator==(const AchievementSaveData&) const = default;
};

struct ChallengesSaveData : SaveData {
    std::vector<int> challengesCompleted;
    std::vector<int> challengesUnlocked;

    std::string_view TypeName() const override { return "ChallengesSaveData"; }
    void Serialize(RecordArchive& a) override {
        SaveData::Serialize(a);
        a.Value(challengesCompleted);  // keys
        a.Value(challengesUnlocked);   // keys
    }
    bool operator==(const ChallengesSaveData&) const = default;
};

// "Options": volumes, screen and language. A new record starts from the default volumes, so a profile
// written before the options window was ever opened does not silence the game.
struct GameOptionSaveData : SaveData {
    static constexpr float defaultSoundVolume = 0.5f;
    static constexpr float defaultMusicVolume = 0.3f;
    static constexpr int kMaxScreenSide = 100'000;  // pixels

    float soundVolume = defaultSoundVolume;  // 0..1
    float musicVolume = defaultMusicVolume;  // 0..1
    bool fullscreen = false;
    int lastSelectedResolution = 0;  // not used
    int screenWidth = 0;             // the windowed size
    int screenHeight = 0;
    int lastSelectedRefreshRate = 0;  // not used
    int selectedLanguage = 0;         // index into the localization's language list

    std::string_view TypeName() const override { return "GameOptionSaveData"; }
    void Serialize(RecordArchive& a) override {
        SaveData::Serialize(a);
        a.Value(soundVolume, "soundVolume", 0.0f, 1.0f);
        a.Value(musicVolume, "musicVolume", 0.0f, 1.0f);
        a.Value(fullscreen);
        a.Value(lastSelectedResolution, "lastSelectedResolution", 0, kMaxStoredCount);
        a.Value(screenWidth, "screenWidth", 0, kMaxScreenSide);
        a.Value(screenHeight, "screenHeight", 0, kMaxScreenSide);
        a.Value(lastSelectedRefreshRate, "lastSelectedRefreshRate", 0, kMaxStoredCount);
        a.Value(selectedLanguage, "selectedLanguage", 0, kMaxStoredCount);
    }
    bool operator==(const GameOptionSaveData&) const = default;
};

// "GamePlayOptions": gameplay and accessibility switches.
struct GamePlayOptionSaveData : SaveData {
    bool useAltIcons = false;
    bool useOldRoomSprites = false;
    bool easyMode = true;
    bool stopTimers = false;
    bool noVisualCluter = false;
    bool hideInputHelp = false;

    std::string_view TypeName() const override { return "GamePlayOptionSaveData"; }
    void Serialize(RecordArchive& a) override {
        SaveData::Serialize(a);
        a.Value(useAltIcons);
        a.Value(useOldRoomSprites);
        a.Value(easyMode);
        a.Value(stopTimers);
        a.Value(noVisualCluter);
        a.Value(hideInputHelp);
    }
    bool operator==(const GamePlayOptionSaveData&) const = default;
};

struct CheatsData : SaveData {
    bool infHP = false;
    bool infGold = false;
    bool showRooms = false;

    std::string_view TypeName() const override { return "CheatsData"; }
    void Serialize(RecordArchive& a) override {
        SaveData::Serialize(a);
        a.Value(infHP);
        a.Value(infGold);
        a.Value(showRooms);
    }
    bool operator==(const CheatsData&) const = default;
};

// "triggers": the names of the dialog triggers that fire only once.
struct TriggerSaveData : SaveData {
    std::vector<std::string> usedTriggers;

    std::string_view TypeName() const override { return "TriggerSaveData"; }
    void Serialize(RecordArchive& a) override {
        SaveData::Serialize(a);
        a.Value(usedTriggers);
    }
    bool operator==(const TriggerSaveData&) const = default;
};

struct WeeklyRunSaveData : SaveData {
    int weekId = 0;

    std::string_view TypeName() const override { return "WeeklyRunSaveData"; }
    void Serialize(RecordArchive& a) override {
        SaveData::Serialize(a);
        a.Value(weekId);  // a key
    }
    bool operator==(const WeeklyRunSaveData&) const = default;
};

struct DailyRunSaveData : SaveData {
    int dayId = 0;

    std::string_view TypeName() const override { return "DailyRunSaveData"; }
    void Serialize(RecordArchive& a) override {
        SaveData::Serialize(a);
        a.Value(dayId);  // a key
    }
    bool operator==(const DailyRunSaveData&) const = default;
};

// "MainStatistics" (MainStatisticsCollector::StatsSaveData).
struct StatsSaveData : SaveData {
    double timePlayedInSeconds = 0;
    int winStreak = 0;  // signed: negative counts losses in a row

    std::string_view TypeName() const override { return "StatsSaveData"; }
    void Serialize(RecordArchive& a) override {
        SaveData::Serialize(a);
        a.Value(timePlayedInSeconds, "timePlayedInSeconds", 0.0, kMaxStoredSeconds);
        a.Value(winStreak, "winStreak", -kMaxStoredCount, kMaxStoredCount);
    }
    bool operator==(const StatsSaveData&) const = default;
};

// "Mobile_Statistics" (MobileStatisticsController::MobileStatsSaveData).
struct MobileStatsSaveData : SaveData {
    int boxesOpened = 0;
    bool isSingleTapMode = false;
    engine::DateTime loginDate;

    std::string_view TypeName() const override { return "MobileStatsSaveData"; }
    void Serialize(RecordArchive& a) override {
        SaveData::Serialize(a);
        a.Value(boxesOpened, "boxesOpened", 0, kMaxStoredCount);
        a.Value(isSingleTapMode);
        a.Value(loginDate);
    }
    bool operator==(const MobileStatsSaveData&) const = default;
};

// "CurrencyController": the wallet.
struct CurrencySaveData : SaveData {
    int money = 0;
    int reviveTockens = 0;
    int itemBoxes = 0;

    std::string_view TypeName() const override { return "CurrencySaveData"; }
    void Serialize(RecordArchive& a) override {
        SaveData::Serialize(a);
        a.Value(money, "money", 0, kMaxStoredCount);
        a.Value(reviveTockens, "reviveTockens", 0, kMaxStoredCount);
        a.Value(itemBoxes, "itemBoxes", 0, kMaxStoredCount);
    }
    bool operator==(const CurrencySaveData&) const = default;
};

// "ItemBoxWindow" (ItemBoxOpenWindow::ItemBoxSaveData).
struct ItemBoxSaveData : SaveData {
    int keys = 0;
    bool isUnlocked = false;

    std::string_view TypeName() const override { return "ItemBoxSaveData"; }
    void Serialize(RecordArchive& a) override {
        SaveData::Serialize(a);
        a.Value(keys, "keys", 0, kMaxStoredCount);
        a.Value(isUnlocked);
    }
    bool operator==(const ItemBoxSaveData&) const = default;
};

// The kinds of preparation items (PreperationWindowController::PreperationElementType).
enum class PreperationElementType : std::int32_t { basic = 0, normal = 1, valuable = 2, random = 3 };

// One kind of preparation item and what the player holds of it.
struct PrepElementData {
    PreperationElementType type = PreperationElementType::basic;
    int timesOpen = 0;  // copies bought so far
    int count = 0;      // copies owned and not marked for a run
    bool selected = false;
    bool unlocked = false;

    void Serialize(RecordArchive& a) {
        a.Value(type, "type", PreperationElementType::basic, PreperationElementType::random);
        a.Value(timesOpen, "timesOpen", 0, kMaxStoredCount);
        a.Value(count, "count", 0, kMaxStoredCount);
        a.Value(selected);
        a.Value(unlocked);
    }
    bool operator==(const PrepElementData&) const = default;
};

// "PreperationWindow".
struct PreperationWindowSaveData : SaveData {
    std::vector<PrepElementData> datas;

    std::string_view TypeName() const override { return "PreperationWindowSaveData"; }
    void Serialize(RecordArchive& a) override {
        SaveData::Serialize(a);
        a.Value(datas);
    }
    bool operator==(const PreperationWindowSaveData&) const = default;
};

// "PresentSaveData".
struct PresentSaveData : SaveData {
    bool hasPresent = false;
    int itemsCount = 0;

    std::string_view TypeName() const override { return "PresentSaveData"; }
    void Serialize(RecordArchive& a) override {
        SaveData::Serialize(a);
        a.Value(hasPresent);
        a.Value(itemsCount, "itemsCount", 0, kMaxStoredCount);
    }
    bool operator==(const PresentSaveData&) const = default;
};

}  // namespace game
