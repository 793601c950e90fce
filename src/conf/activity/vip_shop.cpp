/*
 * Finds a VIP shop offer by packing level and day into one key.
 */
#include "conf/activity/vip_shop.h"

namespace gb {

const VipShopRow* VipShopConf::getInfo(int vipLevel, int day) const {
    constexpr int64_t daysAKey = 100;
    // Without this bound, day 101 of level 3 would make key 401, which is level 4's day 1.
    if (day < 1 || day >= daysAKey) {
        Error(fmt::format("{}{:02}", vipLevel, day));
        return nullptr;
    }
    return lookUp(vip_shop_, int64_t{vipLevel} * daysAKey + day);
}

}  // namespace gb
