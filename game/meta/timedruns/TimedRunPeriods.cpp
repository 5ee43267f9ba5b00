// Days, weeks and their ids on the timed runs' clock.
#include "game/meta/timedruns/TimedRunPeriods.h"

#include <cmath>

namespace game::timedruns {

namespace {
// Derives day and week boundaries, period ids and display texts from a shifted clock, without
// keeping any state. GameClock has to be applied first: the boundary and id functions read the
// calendar fields as they come, so a plain UTC time would turn the periods seven hours off. A day
// can be a fixed number of seconds because the offset is constant.
constexpr double kDaySeconds = 24 * 3600.0;
}  // namespace

engine::DateTime GameClock(engine::DateTime utc) { return utc.AddSeconds(kClockOffsetMinutes * 60.0); }

engine::DateTime StartOfThisDay(engine::DateTime clock) {
    const engine::CalendarTime c = engine::ToCalendar(clock);
    return engine::FromCalendar(c.year, c.month, c.day);
}

engine::DateTime StartOfNextDay(engine::DateTime clock) { return StartOfThisDay(clock).AddSeconds(kDaySeconds); }

int DayId(engine::DateTime clock) {
    const engine::CalendarTime c = engine::ToCalendar(clock);
    return c.year * 1000 + c.dayOfYear;
}

engine::DateTime StartOfThisWeek(engine::DateTime clock) {
    const engine::CalendarTime c = engine::ToCalendar(clock);
    const int daysSinceMonday = (c.dayOfWeek + 6) % 7;  // Sunday goes back 6 days
    return StartOfThisDay(clock).AddSeconds(-daysSinceMonday * kDaySeconds);
}

engine::DateTime StartOfNextWeek(engine::DateTime clock) {
    return StartOfThisWeek(clock).AddSeconds(7 * kDaySeconds);
}

// The year is the Monday's, so a week across New Year keeps one id: Friday 2027-01-01 belongs to
// Monday 2026-12-28, day 362, and (362 - 1) / 7 + 1 = 52 gives 202652.
int WeekId(engine::DateTime clock) {
    const engine::CalendarTime monday = engine::ToCalendar(StartOfThisWeek(clock));
    return monday.year * 100 + (monday.dayOfYear - 1) / 7 + 1;
}

double SecondsBetween(engine::DateTime from, engine::DateTime to) {
    return to > from ? static_cast<double>(to.unixMillis - from.unixMillis) / 1000.0 : 0.0;
}

std::string GetTimeString(double seconds) {
    // Fractions are dropped and negative input counts as 0. For example, 93784.9 becomes 93784 and
    // reads "1:2:3:4".
    const long long total = seconds > 0 ? static_cast<long long>(std::floor(seconds)) : 0;
    const long long days = total / 86400, hours = total / 3600 % 24, minutes = total / 60 % 60, secs = total % 60;
    std::string text = std::to_string(hours) + ":" + std::to_string(minutes) + ":" + std::to_string(secs);
    return days > 0 ? std::to_string(days) + ":" + text : text;
}

std::string GetStringForDate(engine::DateTime clock) {
    const engine::CalendarTime c = engine::ToCalendar(clock);
    return std::to_string(c.day) + "/" + std::to_string(c.month) + "/" + std::to_string(c.year);
}

}  // namespace game::timedruns
