// The profile records of the timed runs' attempts: "WeekRun" (the week id of the last weekly attempt) and
// "dailyRun" (the day id of the last daily attempt); 0 in a new profile. Put the holders under the profile
// store's object in the boot scene.
#pragma once

#include "game/foundation/profile/ProfileRecords.h"
#include "game/foundation/profile/SaveLoadComponent.h"

namespace game {

class WeeklyRunSaveDataHolder : public SaveLoadComponent<WeeklyRunSaveData> {
public:
    void SetUp(SaveLoadController&) override { saveName = "WeekRun"; }
    int& StoredId() { return GetSaveData().weekId; }
};

class DailyRunSaveDataHolder : public SaveLoadComponent<DailyRunSaveData> {
public:
    void SetUp(SaveLoadController&) override { saveName = "dailyRun"; }
    int& StoredId() { return GetSaveData().dayId; }
};

}  // namespace game
