#pragma once

#include <cstdint>

namespace gb {

/// The length of a calendar day.
inline constexpr int64_t secondsADay = 86400;

/// A moment as the calendar shows it.
struct Date {
    int year = 1970;
    int month = 1;  ///< 1 to 12
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int weekday = 4;  ///< 0 is Sunday
};

/// The time of day and the time zone. Nothing else reads the system's.
class Clock {
public:
    virtual ~Clock() = default;

    /// Seconds since 1970, UTC.
    virtual double preciseNow() const = 0;
    /// Seconds by which local time is ahead of UTC at the moment `time`.
    virtual int utcOffset(int64_t time) const = 0;

    int64_t now() const { return static_cast<int64_t>(preciseNow()); }
    Date toDate(int64_t time) const;
    /// Ignores the date's weekday.
    int64_t toTime(const Date& date) const;
    /// Seconds since local midnight.
    int timeOfDay(int64_t time) const;
    /// Whether two moments fall on one local date.
    bool sameDay(int64_t first, int64_t second) const;
};

class SystemClock final : public Clock {
public:
    double preciseNow() const override;
    int utcOffset(int64_t time) const override;
};

/// Stands still until it is moved.
class SteppedClock final : public Clock {
public:
    explicit SteppedClock(int64_t time, int utcOffset = 0)
        : time_(static_cast<double>(time)), utcOffset_(utcOffset) {}

    double preciseNow() const override { return time_; }
    int utcOffset(int64_t) const override { return utcOffset_; }

    void advance(double seconds) { time_ += seconds; }
    void set(int64_t time) { time_ = static_cast<double>(time); }

private:
    double time_;
    int utcOffset_;
};

const Clock& wallClock();

}  // namespace gb
