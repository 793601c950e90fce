/*
 * Looks up sign-in days in the table qiandao, wrapping the day number first.
 */
#include "conf/shop/qiandao.h"

namespace gb {

QiandaoConf::QiandaoConf() : BaseConf("QiandaoConf"), conf_("qiandao") {}

const SignInRow* QiandaoConf::get1DayData(int date, int offset) const {
    constexpr int days = 30;
    constexpr int firstRound = 100;
    int64_t day = int64_t{date} + offset;
    // Day 31 becomes 1. Past the first round, day 131 becomes 1 as well.
    if (day > days && day < firstRound) day -= days;
    if (day > firstRound + days) day -= firstRound + days;
    return lookUp(conf_, day);
}

}  // namespace gb
