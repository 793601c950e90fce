/*
 * Answers questions about VIP levels from the table vip_exp, and loads the recharge and shop goods
 * tables beside it. The level count, taken from the table itself, bounds both the search for the
 * top limit and the progress shown.
 */
#include "conf/shop/recharge.h"

namespace gb {

RechargeConf::RechargeConf()
    : BaseConf("RechargeConf"),
      conf_("shop_recharge"),
      first_("shop_first_reward"),
      vip_("shop_vip_item"),
      exp_("vip_exp") {}

int RechargeConf::getVipLimit(int level, int key) const {
    const auto& limits = columnOrEmpty(exp_.find(level), &VipRow::vip_affect);
    const auto found = std::ranges::find(limits, key, &VipLimitEntry::key);
    return found == limits.end() ? 0 : found->value;
}

int RechargeConf::getTopLimit(int key) const {
    // Searches from the top down, so the highest level with a positive limit decides.
    for (int level = getVipcount(); level >= 1; --level) {
        if (const int limit = getVipLimit(level, key); limit > 0) return limit;
    }
    return 0;
}

int RechargeConf::getVipcount() const {
    int count = 0;
    while (exp_.find(count + 1)) ++count;
    return count;
}

VipProgress RechargeConf::getProgress(int level, int experience) const {
    const int top = std::max(getVipcount(), 1);
    const int shown = std::clamp(level, 1, top);
    // At the top there is no next level, so the top level's own threshold is used.
    const int threshold = getNextExp(std::min(shown + 1, top)).value_or(0);
    // Without a threshold the experience stands in for it, which makes missing() 0.
    return {shown, shown == top, experience, threshold > 0 ? threshold : experience};
}

}  // namespace gb
