#pragma once

#include "conf/table.h"

namespace gb {

/// A row of a growth table: the whole bonus up to its step, and the gold that the next step costs.
struct GrowthRow {
    int id = 0;
    /// Experience, attack, hit points and power.
    std::optional<int> att_101, att_102, att_105, att_305;
    std::optional<int> money_jb;
};
BOOST_DESCRIBE_STRUCT(GrowthRow, (), (id, att_101, att_102, att_105, att_305, money_jb))

/// What the tables make a card or a piece of equipment worth.
struct StatSum {
    int64_t base_atk = 0;
    int64_t base_hp = 0;
    int64_t base_power = 0;

    /// A missing row adds nothing.
    void add(const GrowthRow* row, int times = 1) {
        base_atk += int64_t{times} * column(row, &GrowthRow::att_102).value_or(0);
        base_hp += int64_t{times} * column(row, &GrowthRow::att_105).value_or(0);
        base_power += int64_t{times} * column(row, &GrowthRow::att_305).value_or(0);
    }
    void add(const StatSum& other, int times = 1) {
        base_atk += times * other.base_atk;
        base_hp += times * other.base_hp;
        base_power += times * other.base_power;
    }
    bool operator==(const StatSum&) const = default;
};

}  // namespace gb
