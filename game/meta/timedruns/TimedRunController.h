// The persistent controllers of the two timed modes, WeeklyRunController and DailyRunController, twins on a
// shared base. Each period's run is chosen from `allRuns` by the period id, the same for every player and every
// call in the period, and the id seeds both random streams of the run (level generation from the id, item
// pools from the id - 3). A period can be attempted once: BeginAttempt refuses a period already attempted,
// records the attempt in the profile ("WeekRun" / "dailyRun") before anything else, seeds the streams and
// gives the run's campaign and challenge to start. While a timed run is played the mode's flag
// (isWeeklyRun / isDailyRun) is set and levels are made in easy mode, whatever the player's option.
//
//   CompainLevelsData_SO* campaign; ChallengeRunData* challenge;
//   if (DailyRunController::instance->BeginAttempt(campaign, challenge)) ...start the run...
#pragma once

#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/meta/services/LeaderBoardsDataController.h"
#include "game/meta/timedruns/TimedRunTimers.h"

namespace game {

class ChallengeRunData;
class CompainLevelsData_SO;
class WeeklyRunChallengeData;

class TimedRunController : public engine::Component {
public:
    std::vector<engine::AssetRef<WeeklyRunChallengeData>> allRuns;  // at least one
    WeeklyRunChallengeData* curentRun = nullptr;                      // the period's run
    engine::Ref<LeaderBoardsDataController> mainLeaderboardController;  // among its children when not set

    void Read(engine::FieldReader& r) override;

    virtual TimedRunTimer* Timer() const = 0;
    // The mode's board: weekly or daily.
    virtual LeaderboardType Board() const = 0;
    // The mode's flag: a run of this mode is being played.
    virtual bool IsRunning() const = 0;
    virtual void SetRunning(bool running) = 0;

    // The id of the period now (0 without a timer).
    int PeriodId() const;
    // The entry of `allRuns` that a period id picks (null when the list is empty).
    WeeklyRunChallengeData* RunOfPeriod(int periodId) const;
    void SetCurentRun() { curentRun = RunOfPeriod(PeriodId()); }
    // Picks the period's run, seeds the streams from the period id (level generation from id, item pools from
    // id - 3) and gives its challenge and campaign; false without a run.
    bool GetCampaignAndChallenge(CompainLevelsData_SO*& campaign, ChallengeRunData*& challenge);
    // Records the attempt of the period now and sets the mode's flag.
    void OnWeeklyRunStat();
    // The period now was attempted (false without the profile store or the record).
    bool IsAttmptedThisWeek() const;
    // Starts an attempt of the period now: refused (false, nothing changed) when it was attempted or there
    // is no run; else the attempt is recorded, the streams seeded, easy mode held for the run, and the run's
    // campaign and challenge given.
    bool BeginAttempt(CompainLevelsData_SO*& campaign, ChallengeRunData*& challenge);

    // The controller whose timed run is being played, or null.
    static TimedRunController* Playing();
    // The mode of that board: weekly or daily; null for the global board.
    static TimedRunController* OfBoard(LeaderboardType board);
    // Clears both modes' flags and the held easy mode (a timed run has ended).
    static void EndTimedRuns();

protected:
    void Start() override;
    // The stored id of the mode's last attempt, or null without the store or the record.
    virtual int* StoredAttempt() const = 0;
    // Writes the record of the attempts.
    virtual void SaveAttempt() const = 0;
    // The first copy wins; a later one destroys its whole object. Returns whether this one won.
    template <class T>
    bool TakeInstance(T*& instance);
};

class WeeklyRunController : public TimedRunController {
public:
    static inline WeeklyRunController* instance = nullptr;
    bool isWeeklyRun = false;
    engine::Ref<WeeklyRunTimerController> timer;

    void Read(engine::FieldReader& r) override;
    TimedRunTimer* Timer() const override;
    LeaderboardType Board() const override { return LeaderboardType::weekly; }
    bool IsRunning() const override { return isWeeklyRun; }
    void SetRunning(bool running) override { isWeeklyRun = running; }

protected:
    void Awake() override;
    void OnDestroy() override;
    int* StoredAttempt() const override;
    void SaveAttempt() const override;
};

class DailyRunController : public TimedRunController {
public:
    static inline DailyRunController* instance = nullptr;
    bool isDailyRun = false;
    engine::Ref<DailyRunTimerController> timer;

    void Read(engine::FieldReader& r) override;
    TimedRunTimer* Timer() const override;
    LeaderboardType Board() const override { return LeaderboardType::daily; }
    bool IsRunning() const override { return isDailyRun; }
    void SetRunning(bool running) override { isDailyRun = running; }

protected:
    void Awake() override;
    void OnDestroy() override;
    int* StoredAttempt() const override;
    void SaveAttempt() const override;
};

}  // namespace game
