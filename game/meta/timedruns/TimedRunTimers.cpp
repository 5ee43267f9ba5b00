// The timed modes' timers.
#include "game/meta/timedruns/TimedRunTimers.h"

#include "engine/core/TypeRegistry.h"
#include "game/foundation/records/WorldClock.h"
#include "game/meta/timedruns/TimedRunPeriods.h"

namespace game {

// Answers which period it is and how long it lasts by passing the shifted world clock to the
// period functions. The base does the shared arithmetic, and the two subclasses supply only the id
// and the next boundary.
engine::DateTime TimedRunTimer::GetDateTime() const { return timedruns::GameClock(UtcNow(world())); }

double TimedRunTimer::TillNext() const {
    // Read once, so both ends of the difference share one moment. On a Monday at 23:00 the daily
    // timer gives 3600 and the weekly one 522000.
    const engine::DateTime now = GetDateTime();
    return timedruns::SecondsBetween(now, StartOfNext(now));
}

std::string TimedRunTimer::TimeTillNextString() const { return timedruns::GetTimeString(TillNext()); }

int WeeklyRunTimerController::PeriodId(engine::DateTime clock) const { return timedruns::WeekId(clock); }
engine::DateTime WeeklyRunTimerController::StartOfNext(engine::DateTime clock) const {
    return timedruns::StartOfNextWeek(clock);
}

int DailyRunTimerController::PeriodId(engine::DateTime clock) const { return timedruns::DayId(clock); }
engine::DateTime DailyRunTimerController::StartOfNext(engine::DateTime clock) const {
    return timedruns::StartOfNextDay(clock);
}

ENGINE_COMPONENT(WeeklyRunTimerController);
ENGINE_COMPONENT(DailyRunTimerController);

}  // namespace game
