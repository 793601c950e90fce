/*
 * Names the tables of both cross-server contests and lists some of them whole.
 */
#include "conf/cross/cross.h"

namespace gb {
namespace {

// The result points at rows inside the table, so it must not outlive the table; an empty table
// gives an empty list.
template <class Row>
std::vector<const Row*> allOf(const Table<Row>& table) {
    std::vector<const Row*> rows;
    for (const Row& row : table) rows.push_back(&row);
    return rows;
}

}  // namespace

CrossConf::CrossConf()
    : BaseConf("CrossConf"),
      tiers_("cross_duanwei"),
      stakes_("cross_jingcai"),
      rewards_("cross_reward"),
      levels_("shlm_conf"),
      pools_("shlm_pz"),
      exchange_("shlm_dh") {}

std::vector<const FragmentExchangeRow*> CrossConf::getAllItem() const {
    return allOf(exchange_);
}

std::vector<const CrossRewardRow*> CrossConf::getAllItemaward() const {
    return allOf(rewards_);
}

// Both reward tables share one row type, so swapping their names would still compile:
// getAll_1_Itemaward reads "cross2_reward", getAll_2_Itemaward "cross2_rewardall".
Cross2Conf::Cross2Conf()
    : BaseConf("Cross2Conf"),
      stakes_("cross2_jingcai"),
      rewards_("cross2_reward"),
      allRewards_("cross2_rewardall") {}

std::vector<const CrossRewardRow*> Cross2Conf::getAll_1_Itemaward() const {
    return allOf(rewards_);
}

std::vector<const CrossRewardRow*> Cross2Conf::getAll_2_Itemaward() const {
    return allOf(allRewards_);
}

}  // namespace gb
