// The phone statistics and their record.
#include "game/meta/statistics/MobileStatisticsController.h"

#include <algorithm>

#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "game/foundation/records/WorldClock.h"
#include "game/meta/statistics/ItemBoxBuses.h"

namespace game {

namespace {

// Tracks opened boxes, the tap mode and the last counted login, and writes the record as soon as
// one of them changes. Awake fixes the launch time in loginDate, Load_SaveData brings in
// lastLoginDate, and CanInvokeDailyLogin compares the two, so the record has to be loaded before
// that question is asked. Dates are compared by calendar day, so 23:59 and 00:01 are different
// days.
bool SameDate(engine::DateTime a, engine::DateTime b) {
    const engine::CalendarTime x = engine::ToCalendar(a), y = engine::ToCalendar(b);
    return x.year == y.year && x.month == y.month && x.day == y.day;
}

}  // namespace

void MobileStatisticsController::Awake() {
    if (Instance && Instance != this) {
        world().Destroy(this);
        return;
    }
    Instance = this;
    // Read once per launch: a session that runs past midnight keeps its starting date and gains no
    // second login.
    loginDate = LocalNow(world());
    ItemBoxBuses::OnNewBoxOpened.Add(*this, [this] { OnBoxOpened(); });
}

void MobileStatisticsController::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void MobileStatisticsController::Load_SaveData(SaveLoadController& store) {
    SaveLoadComponent::Load_SaveData(store);
    const MobileStatsSaveData& record = GetSaveData();
    boxesOpened = record.boxesOpened;
    isSingleTapMode = record.isSingleTapMode;
    lastLoginDate = record.loginDate;
}

void MobileStatisticsController::Save_SaveData(SaveLoadController& store) {
    MobileStatsSaveData& record = GetSaveData();
    record.boxesOpened = boxesOpened;
    record.isSingleTapMode = isSingleTapMode;
    record.loginDate = lastLoginDate;
    SaveLoadComponent::Save_SaveData(store);
}

void MobileStatisticsController::SaveNow() {
    if (SaveLoadController* store = SaveLoadController::Instance) Save_SaveData(*store);
}

bool MobileStatisticsController::CanInvokeDailyLogin() {
    MobileStatisticsController* stats = Instance;
    // Another date is not enough by itself. After a login at 23:00, a launch at 01:00 is on a new
    // date but only two hours later, and is refused below; one at 05:00 passes.
    if (!stats || SameDate(stats->loginDate, stats->lastLoginDate)) return false;
    // A clock set back before the last login counts as no time passed.
    if (stats->loginDate < stats->lastLoginDate.AddHours(kHoursBetweenLogins)) return false;
    // Copying the launch time makes both dates equal, so a second call in this run returns false.
    stats->lastLoginDate = stats->loginDate;
    // Stored at once, so the login is written with (never after) what the caller pays for it.
    stats->SaveNow();
    return true;
}

void MobileStatisticsController::OnBoxOpened() {
    boxesOpened = std::min(boxesOpened + 1, kMaxStoredCount);
    SaveNow();
}

void MobileStatisticsController::SetSingleTapMode(bool on) {
    // Setting the same value again causes no write.
    if (isSingleTapMode == on) return;
    isSingleTapMode = on;
    SaveNow();
}

ENGINE_COMPONENT(MobileStatisticsController);

}  // namespace game
