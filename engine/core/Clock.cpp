// Calendar arithmetic (proleptic Gregorian, days from civil) and the system clock.
#include "engine/core/Clock.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace engine {

namespace {
// Counts years from March, so the leap day falls last in its year and cannot shift the months
// before it. For 1970-01-01, y becomes 1969, era 4, yoe 369, doy 306 and doe 135080; 4 * 146097 +
// 135080 - 719468 gives day 0.
std::int64_t DaysFromCivil(int y, int m, int d) {
    y -= m <= 2;
    // Division truncates toward zero, so subtracting 399 first makes it round down: year -1 gives
    // era -1 and yoe 399, never a negative yoe.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

void CivilFromDays(std::int64_t z, int& y, int& m, int& d) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Takes the leap days out before dividing. On the last day of an era, 146096 - 100 + 4 - 1 =
    // 145999, which gives year 399; a plain 146096 / 365 would give 400.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2));
}

// Rounds down where / rounds toward zero: one millisecond before 1970 is day -1, which keeps inDay
// in ToCalendar from going negative.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }
}  // namespace

CalendarTime ToCalendar(DateTime t, int offsetMinutes) {
    const std::int64_t ms = t.unixMillis + static_cast<std::int64_t>(offsetMinutes) * 60000;
    const std::int64_t days = FloorDiv(ms, 86400000);
    const std::int64_t inDay = ms - days * 86400000;
    CalendarTime c{};
    CivilFromDays(days, c.year, c.month, c.day);
    c.hour = static_cast<int>(inDay / 3600000);
    c.minute = static_cast<int>(inDay / 60000 % 60);
    c.second = static_cast<int>(inDay / 1000 % 60);
    c.millisecond = static_cast<int>(inDay % 1000);
    // days % 7 can be as low as -6, and adding 11 makes it positive. Day 0 gives 4 (Thursday), day
    // -1 gives 3.
    c.dayOfWeek = static_cast<int>(((days % 7) + 11) % 7);  // 1970-01-01 was a Thursday
    c.dayOfYear = static_cast<int>(days - DaysFromCivil(c.year, 1, 1)) + 1;
    return c;
}

DateTime FromCalendar(int year, int month, int day, int hour, int minute, int second, int offsetMinutes) {
    const std::int64_t days = DaysFromCivil(year, month, day);
    // The offset is subtracted to get back to UTC: 02:00 at offset 120 is 00:00 UTC. Hour, minute
    // and second carry over, so hour 24 is the next day's midnight.
    const std::int64_t ms = ((days * 24 + hour) * 60 + minute - offsetMinutes) * 60000LL + second * 1000LL;
    return {ms};
}

std::string FormatStamp(DateTime t, int offsetMinutes) {
    const CalendarTime c = ToCalendar(t, offsetMinutes);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d_%02d-%02d-%02d", c.year, c.month, c.day, c.hour, c.minute,
                  c.second);
    return buf;
}

DateTime SystemClock::UtcNow() const {
    using namespace std::chrono;
    return {duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count()};
}

int SystemClock::LocalOffsetMinutes(DateTime at) const {
    const std::time_t t = static_cast<std::time_t>(at.unixMillis / 1000);
    std::tm local{};
    localtime_r(&t, &local);
    // tm_gmtoff is in seconds east of UTC and includes daylight saving at that moment: 19800
    // becomes 330.
    return static_cast<int>(local.tm_gmtoff / 60);
}

}  // namespace engine
