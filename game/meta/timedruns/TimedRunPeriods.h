// The periods of the timed runs: days and weeks (from Monday) on a clock that runs 7 hours behind UTC, and
// the integer id that names each. A clock time here is an engine::DateTime whose UTC fields read as the
// game clock's (ToCalendar with offset 0).
//
// Ids never collide: a day is year x 1000 + its day of the year (2026-03-05 is 2026064); a week is year x 100
// + its number in the year, counted from the year's first Monday (the week of Monday 2026-02-23 is 202608),
// by the year and day of its Monday. The two kinds never meet either (a week id has six digits, a day id
// seven), so a weekly and a daily run never share their random streams. Ids of the earlier forms (year + day
// of the year; year x 100 + day of the year) are none of these, so a stored one reads as not attempted.
#pragma once

#include <string>

#include "engine/core/Clock.h"

namespace game::timedruns {

constexpr int kClockOffsetMinutes = -7 * 60;

// The game clock at a UTC moment.
engine::DateTime GameClock(engine::DateTime utc);

int DayId(engine::DateTime clock);
engine::DateTime StartOfThisDay(engine::DateTime clock);
engine::DateTime StartOfNextDay(engine::DateTime clock);

int WeekId(engine::DateTime clock);
engine::DateTime StartOfThisWeek(engine::DateTime clock);
engine::DateTime StartOfNextWeek(engine::DateTime clock);

// Seconds from one clock time to a later one (0 when it is not later).
double SecondsBetween(engine::DateTime from, engine::DateTime to);

// A countdown as the start buttons show it: "days:hours:minutes:seconds" when it has whole days, else
// "hours:minutes:seconds", plain integers without leading zeros ("2:0:0", "3:4:5:6").
std::string GetTimeString(double seconds);
// A date as "day/month/year", plain integers ("5/3/2026").
std::string GetStringForDate(engine::DateTime clock);

}  // namespace game::timedruns
