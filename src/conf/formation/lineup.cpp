/*
 * Serves the opening levels of seats and the bond lists of cards, and gives a fallback where the
 * table has no row: a fixed high level for a seat, an empty list for a bond.
 */
#include "conf/formation/lineup.h"

namespace gb {

OpenConf::OpenConf() : BaseConf("OpenConf"), conf_("g_open") {}

int OpenConf::getLockLv(int seat) const {
    constexpr int never = 5000;
    // The fallback covers a missing row only; a level of 0 in the table is returned as it is.
    return column(lookUp(conf_, seat), &SeatRow::lock_lv).value_or(never);
}

CardIntimacy::CardIntimacy() : BaseConf("CardIntimacy"), conf_("card_qinmi") {}

const std::vector<int>& CardIntimacy::getPetList(int id) const {
    return columnOrEmpty(getIntimacy(id), &IntimacyRow::effect_ids);
}

const std::vector<std::string>& CardIntimacy::getSkillName(int id) const {
    return columnOrEmpty(getIntimacy(id), &IntimacyRow::effect_names);
}

const std::vector<std::string>& CardIntimacy::getProperyPlus(int id) const {
    return columnOrEmpty(getIntimacy(id), &IntimacyRow::plus);
}

}  // namespace gb
