#pragma once

#include "conf/base_conf.h"
#include "conf/table.h"

namespace gb {

/// A recharge tier of the double-eleven event.
struct DoubleRechargeRow {
    int id = 0;
    /// The recharge total that unlocks it, in tenths of a yuan.
    int quota = 0;
    std::vector<Reward> gifts;
    int count = 1;
};
BOOST_DESCRIBE_STRUCT(DoubleRechargeRow, (), (id, quota, gifts, count))

struct DoubleSignRow {
    int id = 0;
    /// The seven prizes in slot order.
    std::vector<Reward> signConf;
};
BOOST_DESCRIBE_STRUCT(DoubleSignRow, (), (id, signConf))

struct DoubleWheelRow {
    int id = 0;
    /// The six prizes in slot order.
    std::vector<Reward> lotteryConf;
    /// The four draw items, each of which a draw takes.
    std::vector<int> lotteyCost;
};
BOOST_DESCRIBE_STRUCT(DoubleWheelRow, (), (id, lotteryConf, lotteyCost))

/// The double-eleven event's tables.
class DoubleConf : public BaseConf {
public:
    DoubleConf();

    /// Every tier, in id order.
    std::vector<const DoubleRechargeRow*> getDoubleRecharge() const;
    const DoubleRechargeRow* getTier(int id) const { return recharge_.find(id); }
    const std::vector<Reward>& getSignReward() const;
    const std::vector<Reward>& getChouRewad() const;
    const std::vector<int>& getChouCost() const;

private:
    Table<DoubleRechargeRow> recharge_;
    Table<DoubleSignRow> sign_;
    Table<DoubleWheelRow> wheel_;
};

}  // namespace gb
