// MobileStatisticsController: the profile's phone statistics ("Mobile_Statistics"): the item boxes opened,
// the single-tap play mode (one tap selects a cell and uses the selected quick-use item there; the level's
// touch input reads it, the options toggle sets it) and the daily-login clock.
//
//   if (MobileStatisticsController::CanInvokeDailyLogin()) { ...pay today's login reward... }
#pragma once

#include "engine/core/Clock.h"
#include "game/foundation/profile/ProfileRecords.h"
#include "game/foundation/profile/SaveLoadComponent.h"

namespace game {

class MobileStatisticsController : public SaveLoadComponent<MobileStatsSaveData> {
public:
    using MobileStatsSaveData = game::MobileStatsSaveData;

    // The first controller; a later copy destroys itself.
    static inline MobileStatisticsController* Instance = nullptr;
    // The least time between two counted logins.
    static constexpr double kHoursBetweenLogins = 6.0;

    int boxesOpened = 0;
    bool isSingleTapMode = false;
    engine::DateTime loginDate;  // local wall time when the controller was created (the application start)
    engine::DateTime lastLoginDate;  // local wall time of the last counted daily login

    void SetUp(SaveLoadController&) override { saveName = "Mobile_Statistics"; }
    void Load_SaveData(SaveLoadController& store) override;
    void Save_SaveData(SaveLoadController& store) override;

    // A new login day: this launch falls on another local date than the last counted login and at least
    // six hours after it. Counts the login and stores it at once; at most one per application run.
    // False without a controller.
    static bool CanInvokeDailyLogin();

    // One more box opened; saved at once.
    void OnBoxOpened();
    // The single-tap switch; a change is saved at once.
    bool IsSingleTapMode() const { return isSingleTapMode; }
    void SetSingleTapMode(bool on);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void SaveNow();
};

}  // namespace game
