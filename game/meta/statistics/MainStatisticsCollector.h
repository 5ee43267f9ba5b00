// MainStatisticsCollector: the profile's lifetime statistics ("MainStatistics"): the total play time and the
// signed win streak (positive: runs completed in a row; negative: runs failed in a row). It is the run's
// IWinStreak: a completed run extends the streak, a failed or abandoned one breaks it.
//
// Both numbers reach storage when they change (every streak change, every save of the run in progress) and
// when the application ends, so killing the game after a run loses neither.
#pragma once

#include <string>

#include "game/foundation/profile/ProfileRecords.h"
#include "game/foundation/profile/SaveLoadComponent.h"
#include "game/run/endofrun/IWinStreak.h"

namespace game {

class MainStatisticsCollector : public SaveLoadComponent<StatsSaveData>, public IWinStreak {
public:
    using StatsSaveData = game::StatsSaveData;

    // The first collector; a later copy destroys itself.
    static inline MainStatisticsCollector* Instance = nullptr;

    double timePlayed = 0;  // seconds played in earlier application runs, as loaded
    int Winstreak = 0;

    void SetUp(SaveLoadController&) override { saveName = "MainStatistics"; }
    void Load_SaveData(SaveLoadController& store) override;
    void OnAwake(SaveLoadController& store) override;
    void Save_SaveData(SaveLoadController& store) override;

    // A win after failures restarts at 1; the first failure after wins drops to 0, each further one lowers
    // it by 1. Each change is saved.
    void AddWinstreak() override;
    void RemoveWinstreak() override;
    int GetWinstreak() const override { return Winstreak; }

    // Every second played, this application run included.
    double TotalSecondsPlayed() const;
    // The total as hours:minutes:seconds without padding (whole days dropped): 90061 s is "1:1:1".
    std::string GetTimePlayed() const { return GetTimePlayed(TotalSecondsPlayed()); }
    static std::string GetTimePlayed(double seconds);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void CopyFromRecord();
    void SaveNow();
};

}  // namespace game
