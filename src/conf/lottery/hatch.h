#pragma once

#include <vector>

#include "conf/base_conf.h"

namespace gb {

/// An expected reward of an egg: the item and the amounts between which it falls.
struct HatchExpectedReward {
    int id = 0;
    int lowest = 0;
    int highest = 0;
};
BOOST_DESCRIBE_STRUCT(HatchExpectedReward, (), (id, lowest, highest))

/// An entry of an egg's draw pool, which only the server reads: each currency pays one of its entries.
struct HatchPoolEntry {
    int id = 0;
    int amount = 0;
    int grade = 0;
    int spare = 0;
    int weight = 0;
};
BOOST_DESCRIBE_STRUCT(HatchPoolEntry, (), (id, amount, grade, spare, weight))

/// One of the four eggs.
struct HatchOriginRow {
    int id = 0;
    /// Seconds from start to hatched.
    int hatch_time = 0;
    /// What starting it uses up; empty for the free egg.
    std::vector<Reward> cost_item;
    std::vector<HatchExpectedReward> expect_reward;
    std::vector<HatchPoolEntry> reward_pool;
};
BOOST_DESCRIBE_STRUCT(HatchOriginRow, (), (id, hatch_time, cost_item, expect_reward, reward_pool))

/// The eggs of the hatching event.
class hatchConf : public BaseConf {
public:
    hatchConf();

    /// The four eggs, by number.
    const Table<HatchOriginRow>& getData() const { return act_hatch_origin_; }

private:
    Table<HatchOriginRow> act_hatch_origin_;
};

}  // namespace gb
