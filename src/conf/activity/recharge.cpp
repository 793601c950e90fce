/*
 * Turns tier tables keyed by id into lists addressed by position, and copies such lists for
 * callers that want rows of their own. Each constructor loads a table before it builds the list,
 * which holds because the table is the earlier declared member.
 */
#include "conf/activity/recharge.h"

namespace gb {

TierList tierList(const Table<TierRow>& table, int base) {
    TierList tiers;
    // With base 1000 and the rows 1001, 1002 and 1004, three ids are tried, 1001 to 1003: the
    // third entry is null and 1004 is left out.
    for (size_t i = 1; i <= table.size(); ++i) tiers.push_back(table.find(base + int64_t(i)));
    return tiers;
}

std::vector<TierRow> copyTiers(const TierList& tiers) {
    std::vector<TierRow> copies;
    for (const TierRow* tier : tiers) {
        if (!tier) break;
        copies.push_back(*tier);
    }
    return copies;
}

ChargeCountConf::ChargeCountConf()
    : BaseConf("ChargeCountConf"),
      charge_count_("charge_count"),
      tiers_(tierList(charge_count_, tier_base::cumulative)) {}

CrazyFeedBackConf::CrazyFeedBackConf()
    : BaseConf("CrazyFeedBackConf"),
      crazy_feed_back_("crazy_feed_back"),
      tiers_(tierList(crazy_feed_back_, tier_base::single)) {}

ChargePerDayConf::ChargePerDayConf()
    : BaseConf("ChargePerDayConf"),
      charge_per_day_("charge_per_day"),
      tiers_(tierList(charge_per_day_, tier_base::daily)) {}

Act2ChargeConf::Act2ChargeConf()
    : BaseConf("Act2ChargeConf"),
      act2_mrdb_conf_("act2_mrdb_conf"),
      act2_mrlc_conf_("act2_mrlc_conf"),
      month_card_("month_card"),
      mrdb_(tierList(act2_mrdb_conf_, tier_base::single)),
      mrlc_(tierList(act2_mrlc_conf_, tier_base::cumulative)) {}

}  // namespace gb
