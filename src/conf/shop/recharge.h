#pragma once

#include <string>

#include "conf/base_conf.h"

namespace gb {

struct RechargeRow {
    int id = 0;
    /// The price in yuan, and the diamonds that it buys.
    int rmb = 0;
    int money_price = 0;
};
BOOST_DESCRIBE_STRUCT(RechargeRow, (), (id, rmb, money_price))

struct FirstRewardRow {
    int mid = 0;
    int amount = 0;
};
BOOST_DESCRIBE_STRUCT(FirstRewardRow, (), (mid, amount))

/// A good of the item shop or of the VIP shop.
struct ShopGoodsRow {
    int id = 0;
    int mid = 0;
    int amount = 0;
    int money_type = 0;
    int money_price = 0;
    /// The level that unlocks a VIP good, and its former price.
    int vip = 0;
    int old_price = 0;
};
BOOST_DESCRIBE_STRUCT(ShopGoodsRow, (), (id, mid, amount, money_type, money_price, vip, old_price))

/// The tuple {category, text}.
struct VipPrivilege {
    int category = 0;
    std::string text;
};
BOOST_DESCRIBE_STRUCT(VipPrivilege, (), (category, text))

/// The tuple {property id, value}.
struct VipLimitEntry {
    int key = 0;
    int value = 0;
};
BOOST_DESCRIBE_STRUCT(VipLimitEntry, (), (key, value))

struct VipRow {
    /// The VIP experience at which the level is reached.
    std::optional<int> exp;
    std::vector<std::string> dec;
    std::vector<VipPrivilege> dec_2;
    std::vector<VipLimitEntry> vip_affect;
    /// The level's gift.
    std::vector<Reward> reward;
};
BOOST_DESCRIBE_STRUCT(VipRow, (), (exp, dec, dec_2, vip_affect, reward))

/// A player's way to the next VIP level, as the screens show it.
struct VipProgress {
    /// Never below 1.
    int level = 1;
    bool atTop = false;
    int experience = 0;
    int threshold = 0;

    int missing() const { return threshold - experience; }
};

/// The recharge tiers, the VIP levels and their goods.
class RechargeConf : public BaseConf {
public:
    RechargeConf();

    /// What a VIP level allows of the thing that a property id names; 0 when it lists none.
    int getVipLimit(int level, int key) const;
    /// The best that any level allows.
    int getTopLimit(int key) const;
    int getVipcount() const;
    std::optional<int> getNextExp(int level) const { return column(getLevel(level), &VipRow::exp); }
    const VipRow* getLevel(int level) const { return lookUp(exp_, level); }
    VipProgress getProgress(int level, int experience) const;

    const Table<ShopGoodsRow>& getAllVipItem() const { return vip_; }
    std::optional<int> getOldPrice(int id) const {
        return column(lookUp(vip_, id), &ShopGoodsRow::old_price);
    }
    const Table<RechargeRow>& getconf() const { return conf_; }
    const Table<FirstRewardRow>& getFirstreward() const { return first_; }

private:
    Table<RechargeRow> conf_;
    Table<FirstRewardRow> first_;
    Table<ShopGoodsRow> vip_;
    Table<VipRow> exp_;
};

}  // namespace gb
