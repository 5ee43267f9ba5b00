// The wall clock: UTC and local time, as a real clock or a manual one that tests set.
#pragma once

#include <cstdint>
#include <string>

namespace engine {

// A point in time: milliseconds since 1970-01-01 00:00 UTC.
struct DateTime {
    std::int64_t unixMillis = 0;
    bool operator==(const DateTime&) const = default;
    auto operator<=>(const DateTime&) const = default;
    DateTime AddSeconds(double s) const { return {unixMillis + static_cast<std::int64_t>(s * 1000.0)}; }
    DateTime AddHours(double h) const { return AddSeconds(h * 3600.0); }
};

// Calendar fields of a DateTime seen at some offset from UTC.
struct CalendarTime {
    int year, month, day, hour, minute, second, millisecond;
    int dayOfWeek;  // 0 = Sunday
    int dayOfYear;  // 1-based
};
CalendarTime ToCalendar(DateTime t, int offsetMinutes = 0);
DateTime FromCalendar(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                      int offsetMinutes = 0);
// "yyyy-MM-dd_HH-mm-ss" at the offset.
std::string FormatStamp(DateTime t, int offsetMinutes = 0);

class Clock {
public:
    virtual ~Clock() = default;
    virtual DateTime UtcNow() const = 0;
    // Minutes the local time zone is ahead of UTC at that moment.
    virtual int LocalOffsetMinutes(DateTime at) const = 0;
    CalendarTime LocalNow() const {
        const DateTime now = UtcNow();
        return ToCalendar(now, LocalOffsetMinutes(now));
    }
};

class SystemClock : public Clock {
public:
    DateTime UtcNow() const override;
    int LocalOffsetMinutes(DateTime at) const override;
};

class ManualClock : public Clock {
public:
    explicit ManualClock(DateTime now = {}, int offsetMinutes = 0) : now_(now), offset_(offsetMinutes) {}
    DateTime UtcNow() const override { return now_; }
    int LocalOffsetMinutes(DateTime) const override { return offset_; }
    void Set(DateTime now) { now_ = now; }
    void Advance(double seconds) { now_ = now_.AddSeconds(seconds); }
    void SetOffset(int minutes) { offset_ = minutes; }

private:
    DateTime now_;
    int offset_;
};

}  // namespace engine
