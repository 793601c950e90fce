/*
 * Ties each activity table to its name and gathers the rows of two of them into lists.
 */
#include "conf/activity/active.h"

namespace gb {

// Members are built in the order the class declares them, which this list follows; a new table
// needs its place in both.
activeConf::activeConf()
    : BaseConf("activeConf"),
      tthlConf("act_tthl"),
      update_gift("act_update_gift"),
      conf_fuben("fuben_active"),
      conf("active"),
      active_limit("active_limit"),
      act_lucky("act_lucky_star"),
      act_lucky2("act_lucky_star_4"),
      xfhlConf("act_xfhl"),
      rank_award("act_level_rank_award"),
      seven_cz("seven_cz"),
      every_day_recharge("act_every_day_recharge"),
      conf_first("first_cz"),
      act_red_packet("act_red_packet"),
      tour_award("tour_award"),
      act_diamond("act_diamond"),
      act_year("act_year_limit_time_shop"),
      crystal_awards("act_crystal_awards"),
      crystal_exchange("act_crystal_exchange"),
      xqj_count("act_xqj_count"),
      gene_awake("act_gene_awake"),
      act_plan("act_invest_plan"),
      year_mrdb("act_year_mrdb"),
      limit_task("act_year_limit_task"),
      limit_shop("act_year_limit_shop") {}

std::vector<const QuotaGiftRow*> activeConf::getXfhl() const {
    std::vector<const QuotaGiftRow*> tiers;
    // Ids are taken to run from 1 without a gap, as the row count is the last id tried: three rows
    // mean ids 1, 2 and 3.
    for (int id = 1; id <= int(xfhlConf.size()); ++id)
        if (const QuotaGiftRow* row = xfhlConf.find(id)) tiers.push_back(row);
    return tiers;
}

std::vector<const FirstChargeTierRow*> activeConf::getAllFirstAward() const {
    std::vector<const FirstChargeTierRow*> rows;
    // The loop variable is a reference, so the pointers lead into the table and not to a passing
    // copy.
    for (const FirstChargeTierRow& row : conf_first) rows.push_back(&row);
    return rows;
}

}  // namespace gb
