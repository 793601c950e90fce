/*
 * Cuts the day of the guessing game into equal periods from two settings, and finds the period
 * that a time of day belongs to. The schedule is built anew on each call, and its two searches
 * return indexes into `periods`.
 */
#include "conf/lottery/cash.h"

namespace gb {

CashConf::CashConf() : BaseConf("CashConf"), settings_("cash_common"), quota_("cash_quota") {}

CashSchedule CashConf::schedule() const {
    const ConfValue& window = getCashCommonConf(cash_setting::time_conf);
    CashSchedule day{.dayStart = window.at(1).whole(),
                     .dayEnd = window.at(2).whole(),
                     .length = setting(cash_setting::period_diff)};
    // With a length of zero or less, the loop below would never move past the day's end.
    if (day.length <= 0) return day;
    // A rest shorter than a period is dropped: 0 to 250 with length 100 gives 0-100 and 100-200.
    for (int start = day.dayStart; start + day.length <= day.dayEnd; start += day.length)
        day.periods.push_back({start, start + day.length});
    return day;
}

int CashSchedule::periodAt(int timeOfDay) const {
    // A shared edge belongs to the earlier period: with 0-100 and 100-200, time 100 gives 0.
    for (size_t i = 0; i < periods.size(); ++i)
        if (periods[i].start < timeOfDay && timeOfDay <= periods[i].end) return int(i);
    // An empty list gives 0 too, so check `periods` before using the index.
    return 0;
}

std::optional<int> CashSchedule::latestStartedBefore(int timeOfDay) const {
    std::optional<int> latest;
    for (size_t i = 0; i < periods.size(); ++i)
        if (periods[i].start < timeOfDay) latest = int(i);
    return latest;
}

}  // namespace gb
