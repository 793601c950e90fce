/*
 * Finds feed templates by event id and adds up a duel's pay from the rows of both streaks.
 */
#include "conf/camp/camp.h"

namespace gb {

CampConf::CampConf() : BaseConf("CampConf"), events_("camp_events"), awards_("camp_awards") {}

std::string_view CampConf::getItem(int64_t id) const {
    const CampEventRow* row = events_.find(id);
    return row ? std::string_view(row->content_str) : std::string_view();
}

CampPay CampConf::duelPay(bool won, int own, int other) const {
    if (!won) {
        const CampAwardRow* first = getReward(1);
        return first ? first->lose_awards : CampPay{};
    }
    CampPay pay;
    // Own streak 95 against 3 pays row 90's lq_awards plus row 3's zq_awards; a missing row adds
    // nothing.
    if (const CampAwardRow* row = getReward(std::min(own, longestStreak))) pay = row->lq_awards;
    if (other > 0) {
        if (const CampAwardRow* row = getReward(std::min(other, longestStreak))) pay += row->zq_awards;
    }
    return pay;
}

}  // namespace gb
