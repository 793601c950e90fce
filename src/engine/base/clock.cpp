/*
 * Converts between moments in UTC seconds and local calendar dates, and reads the system's time
 * and zone. The conversions rest on the virtual `utcOffset`, so they work alike for a system clock
 * and a stepped one.
 */
#include "engine/base/clock.h"

#include <chrono>
#include <ctime>

#include "engine/base/current.h"

namespace gb {

using namespace std::chrono;

Date Clock::toDate(int64_t time) const {
    const sys_seconds local{seconds(time + utcOffset(time))};
    // `floor` rounds towards the past, so with no offset the moment -1 falls on 31 December 1969
    // at 23:59:59.
    const sys_days midnight = floor<days>(local);
    const year_month_day date(midnight);
    const hh_mm_ss timeOfDay(local - midnight);
    return {.year = int(date.year()),
            .month = int(unsigned(date.month())),
            .day = int(unsigned(date.day())),
            .hour = int(timeOfDay.hours().count()),
            .minute = int(timeOfDay.minutes().count()),
            .second = int(timeOfDay.seconds().count()),
            .weekday = int(weekday(midnight).c_encoding())};
}

int Clock::timeOfDay(int64_t time) const {
    const Date date = toDate(time);
    return (date.hour * 60 + date.minute) * 60 + date.second;
}

bool Clock::sameDay(int64_t first, int64_t second) const {
    const Date a = toDate(first), b = toDate(second);
    return a.year == b.year && a.month == b.month && a.day == b.day;
}

int64_t Clock::toTime(const Date& date) const {
    // Days are counted from the first of the month, so a day out of range rolls over: 32 January
    // becomes 1 February. The month itself must be 1 to 12.
    const sys_days firstOfMonth = year(date.year) / date.month / 1;
    const sys_seconds local =
        firstOfMonth + days(date.day - 1) + hours(date.hour) + minutes(date.minute) + seconds(date.second);
    const int64_t asIfUtc = local.time_since_epoch().count();
    // The offset depends on the UTC moment, which is not known yet. A first guess reads it as if
    // local time were UTC, and the second lookup uses the corrected moment.
    return asIfUtc - utcOffset(asIfUtc - utcOffset(asIfUtc));
}

double SystemClock::preciseNow() const {
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

int SystemClock::utcOffset(int64_t time) const {
    const std::time_t moment = time;
    std::tm local{};
    return localtime_r(&moment, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
}

const Clock& wallClock() {
    return Current<const Clock>::get();
}

}  // namespace gb
