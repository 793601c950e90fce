#pragma once

#include "conf/base_conf.h"
#include "conf/table.h"

namespace gb {

/// A VIP shop's offer of one VIP level on one day of the cycle.
struct VipShopRow {
    /// VIP level × 100 + day.
    int id = 0;
    int price = 0;
    int old_price = 0;
    std::vector<Reward> goodsConf;
};
BOOST_DESCRIBE_STRUCT(VipShopRow, (), (id, price, old_price, goodsConf))

class VipShopConf : public BaseConf {
public:
    VipShopConf() : BaseConf("VipShopConf"), vip_shop_("vip_shop") {}

    /// The offer keyed by the level and the day in two digits; null, after the debug line, when there is
    /// none.
    const VipShopRow* getInfo(int vipLevel, int day) const;

private:
    Table<VipShopRow> vip_shop_;
};

}  // namespace gb
