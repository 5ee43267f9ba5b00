// The timed runs' periods: day and week ids and countdowns over a table of clock times (the clock 7 hours
// behind UTC, weeks from Monday, Sundays, year ends), and every day and week from 2020 to 2040 named by an
// id of its own that no period of the other kind shares, nor an id of the earlier form of its own kind (a
// stored one then reads as not attempted).
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "game/meta/timedruns/TimedRunPeriods.h"

namespace meta_tests {
namespace {

using namespace game::timedruns;

TEST(TimedRunPeriodsTest, IdsAndCountdownsOverATableOfClockTimes) {
    const struct {
        engine::DateTime utc;
        int dayId, weekId;
        const char* tillNextDay;
        const char* tillNextWeek;
    } cases[] = {
        // 05:00 UTC on Monday 2026-03-02 is 22:00 on Sunday 2026-03-01 on the clock: the week of Monday 02-23.
        {engine::FromCalendar(2026, 3, 2, 5, 0), 2026060, 202608, "2:0:0", "2:0:0"},
        // 07:00 UTC is the clock's midnight: Monday, a new day and a new week.
        {engine::FromCalendar(2026, 3, 2, 7, 0), 2026061, 202609, "1:0:0:0", "7:0:0:0"},
        {engine::FromCalendar(2026, 3, 2, 6, 59, 59), 2026060, 202608, "0:0:1", "0:0:1"},
        // Thursday 2026-03-05 15:04:05 on the clock.
        {engine::FromCalendar(2026, 3, 5, 22, 4, 5), 2026064, 202609, "8:55:55", "3:8:55:55"},
        // New Year's Eve on the clock (01:00 UTC on 2027-01-01): the week of Monday 2026-12-28 ends on Sunday
        // 2027-01-03.
        {engine::FromCalendar(2027, 1, 1, 1, 0), 2026365, 202652, "6:0:0", "3:6:0:0"},
        {engine::FromCalendar(2027, 1, 3, 12, 0), 2027003, 202652, "19:0:0", "19:0:0"},
        {engine::FromCalendar(2027, 1, 4, 7, 0), 2027004, 202701, "1:0:0:0", "7:0:0:0"},
        // A leap year's last day (a Sunday), and a week that starts in December and is named by its Monday's year.
        {engine::FromCalendar(2028, 12, 31, 20, 0), 2028366, 202852, "11:0:0", "11:0:0"},
        {engine::FromCalendar(2025, 12, 29, 7, 0), 2025363, 202552, "1:0:0:0", "7:0:0:0"},
    };
    for (const auto& c : cases) {
        const engine::DateTime clock = GameClock(c.utc);
        SCOPED_TRACE(engine::FormatStamp(clock));
        EXPECT_EQ(DayId(clock), c.dayId);
        EXPECT_EQ(WeekId(clock), c.weekId);
        EXPECT_EQ(GetTimeString(SecondsBetween(clock, StartOfNextDay(clock))), c.tillNextDay);
        EXPECT_EQ(GetTimeString(SecondsBetween(clock, StartOfNextWeek(clock))), c.tillNextWeek);
        EXPECT_EQ(engine::ToCalendar(StartOfThisWeek(clock)).dayOfWeek, 1);  // a Monday
    }
    EXPECT_EQ(GetStringForDate(GameClock(engine::FromCalendar(2026, 3, 5, 22, 0))), "5/3/2026");
    EXPECT_EQ(GetTimeString(-5), "0:0:0");
}

TEST(TimedRunPeriodsTest, EveryDayAndWeekFrom2020To2040HasItsOwnId) {
    std::map<int, int> dayOf;   // id -> day number since the start
    std::map<int, int> weekOf;  // id -> the day number of its Monday
    std::set<int> oldDays, oldWeeks;  // the earlier forms
    const engine::DateTime first = engine::FromCalendar(2020, 1, 1);
    int days = 0;
    for (engine::DateTime clock = first; engine::ToCalendar(clock).year <= 2040; clock = StartOfNextDay(clock), ++days) {
        const engine::CalendarTime c = engine::ToCalendar(clock);
        ASSERT_TRUE(dayOf.emplace(DayId(clock), days).second) << "day " << engine::FormatStamp(clock);
        const engine::CalendarTime monday = engine::ToCalendar(StartOfThisWeek(clock));
        const int mondayNumber = days - (c.dayOfWeek + 6) % 7;
        auto [it, added] = weekOf.emplace(WeekId(clock), mondayNumber);
        ASSERT_EQ(it->second, mondayNumber) << "week of " << engine::FormatStamp(clock);
        oldDays.insert(c.year * 100 + c.dayOfYear);
        oldWeeks.insert(monday.year + monday.dayOfYear);
    }
    EXPECT_EQ(days, 7671);
    EXPECT_GE(weekOf.size(), 1095u);
    for (const auto& [id, day] : weekOf) {
        EXPECT_FALSE(dayOf.count(id)) << id;
        EXPECT_FALSE(oldWeeks.count(id)) << id;
    }
    for (const auto& [id, day] : dayOf) EXPECT_FALSE(oldDays.count(id)) << id;
}

}  // namespace
}  // namespace meta_tests
