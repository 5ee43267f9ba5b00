// The lifetime statistics and their record.
#include "game/meta/statistics/MainStatisticsCollector.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "game/foundation/runsave/GameLevelSaveLoadController.h"
#include "game/run/endofrun/StatisticsController.h"

namespace game {

// Keeps play time and the signed win streak in memory and copies them to and from the stored
// record. Loading goes through CopyFromRecord; each streak change and each GameSaveEvent goes
// through SaveNow into Save_SaveData. Only the copy that becomes Instance subscribes to the save
// event.
void MainStatisticsCollector::Awake() {
    if (Instance && Instance != this) {
        world().Destroy(this);
        return;
    }
    Instance = this;
    // The play time goes with every save of the run in progress.
    GameLevelSaveLoadController::GameSaveEvent.Add(*this, [this] { SaveNow(); });
}

void MainStatisticsCollector::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void MainStatisticsCollector::CopyFromRecord() {
    const StatsSaveData& record = GetSaveData();
    Winstreak = record.winStreak;
    timePlayed = record.timePlayedInSeconds;
}

void MainStatisticsCollector::Load_SaveData(SaveLoadController& store) {
    // The base class fills the record first; copying before it would take the old values.
    SaveLoadComponent::Load_SaveData(store);
    CopyFromRecord();
}

void MainStatisticsCollector::OnAwake(SaveLoadController&) {
    CopyFromRecord();
}

void MainStatisticsCollector::Save_SaveData(SaveLoadController& store) {
    // timePlayed itself is not advanced, so repeated saves don't count the same seconds twice:
    // with 1000 loaded, saves at 60 s and 90 s write 1060 and 1090.
    StatsSaveData& record = GetSaveData();
    // Within what the record holds, so that the stored record always reads back.
    record.timePlayedInSeconds = std::min(TotalSecondsPlayed(), kMaxStoredSeconds);
    record.winStreak = Winstreak;
    SaveLoadComponent::Save_SaveData(store);
}

void MainStatisticsCollector::SaveNow() {
    if (SaveLoadController* store = SaveLoadController::Instance) Save_SaveData(*store);
}

void MainStatisticsCollector::AddWinstreak() {
    // From -3 the streak goes to 1, from 0 to 1, from 4 to 5.
    Winstreak = Winstreak < 0 ? 1 : std::min(Winstreak + 1, kMaxStoredCount);
    SaveNow();
}

void MainStatisticsCollector::RemoveWinstreak() {
    // Zero takes the second branch, so 3 goes to 0 and then to -1 and -2.
    Winstreak = Winstreak > 0 ? 0 : std::max(Winstreak - 1, -kMaxStoredCount);
    SaveNow();
}

double MainStatisticsCollector::TotalSecondsPlayed() const {
    return timePlayed + time().unscaledTime;
}

std::string MainStatisticsCollector::GetTimePlayed(double seconds) {
    return StatisticsController::FormatTimePlayed(seconds);
}

ENGINE_COMPONENT(MainStatisticsCollector);

}  // namespace game
