// The timers of the two timed modes: the game clock now (7 hours behind UTC, by the world's clock), the id of
// the period it falls in and the time left until the next one. WeeklyRunTimerController counts weeks,
// DailyRunTimerController days; both are components without fields on their controller's object.
#pragma once

#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Component.h"

namespace game {

class TimedRunTimer : public engine::Component {
public:
    engine::DateTime GetDateTime() const;
    // The id of the period now.
    virtual int PeriodId(engine::DateTime clock) const = 0;
    int PeriodId() const { return PeriodId(GetDateTime()); }
    virtual engine::DateTime StartOfNext(engine::DateTime clock) const = 0;
    // Seconds until the next period starts.
    double TillNext() const;
    double TillEnd() const { return TillNext(); }
    bool IsEnded() const { return TillNext() / 60.0 <= 0; }
    std::string TimeTillNextString() const;
};

class WeeklyRunTimerController : public TimedRunTimer {
public:
    int PeriodId(engine::DateTime clock) const override;
    engine::DateTime StartOfNext(engine::DateTime clock) const override;
    using TimedRunTimer::PeriodId;
};

class DailyRunTimerController : public TimedRunTimer {
public:
    int PeriodId(engine::DateTime clock) const override;
    engine::DateTime StartOfNext(engine::DateTime clock) const override;
    using TimedRunTimer::PeriodId;
};

}  // namespace game
