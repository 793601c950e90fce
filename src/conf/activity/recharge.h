#pragma once

#include <optional>
#include <vector>

#include "conf/activity/item_display.h"
#include "conf/base_conf.h"

namespace gb {

/// A recharge reward tier.
struct TierRow {
    /// A claim names the tier by it.
    int id = 0;
    /// The recharge that reaches the tier, in tenths of what the player is shown.
    int quota = 0;
    /// How many times the tier can be claimed while the activity runs.
    int count = 1;
    // The single-recharge tables' bounds, which only the server weighs.
    std::optional<int> min;
    std::optional<int> max;
    std::vector<Reward> gifts;
};
BOOST_DESCRIBE_STRUCT(TierRow, (), (id, quota, count, min, max, gifts))

/// The rows of a tier table as entries 1 to n, entry i being the row `base + i`. A gap in the ids leaves a
/// null entry and drops as many rows from the top.
using TierList = std::vector<const TierRow*>;

TierList tierList(const Table<TierRow>& table, int base);
/// Copies of the entries, up to the first gap.
std::vector<TierRow> copyTiers(const TierList& tiers);

namespace tier_base {
inline constexpr int single = 2000;
inline constexpr int cumulative = 1000;
inline constexpr int daily = 0;
}  // namespace tier_base

/// The main hub's cumulative-recharge tiers.
class ChargeCountConf : public BaseConf, public ItemDisplayLookups {
public:
    ChargeCountConf();
    const TierList& getData() const { return tiers_; }

private:
    Table<TierRow> charge_count_;
    TierList tiers_;
};

/// The main hub's single-recharge tiers.
class CrazyFeedBackConf : public BaseConf, public ItemDisplayLookups {
public:
    CrazyFeedBackConf();
    const TierList& getData() const { return tiers_; }

private:
    Table<TierRow> crazy_feed_back_;
    TierList tiers_;
};

/// The daily recharge gift, whose items the server sends itself.
class ChargePerDayConf : public BaseConf, public ItemDisplayLookups {
public:
    ChargePerDayConf();
    const TierList& getData() const { return tiers_; }

private:
    Table<TierRow> charge_per_day_;
    TierList tiers_;
};

/// A month card's price and daily pay.
struct MonthCardRow {
    int id = 0;
    /// Diamonds paid by one daily claim.
    int award_gold = 0;
    /// The diamonds of the recharge tier that buys the card; a tenth of it is the price.
    int con_gold = 0;
};
BOOST_DESCRIBE_STRUCT(MonthCardRow, (), (id, award_gold, con_gold))

/// The limited recharge activities' tables.
class Act2ChargeConf : public BaseConf, public ItemDisplayLookups {
public:
    Act2ChargeConf();

    /// The limited single-recharge tiers, copied afresh.
    std::vector<TierRow> getDataMRDB() const { return copyTiers(mrdb_); }
    /// The limited cumulative-recharge tiers, copied afresh.
    std::vector<TierRow> getDataMRLC() const { return copyTiers(mrlc_); }
    /// Card 1 or 2; null, silently, for any other.
    const MonthCardRow* getMonthItem(int id) const { return month_card_.find(id); }

private:
    Table<TierRow> act2_mrdb_conf_;
    Table<TierRow> act2_mrlc_conf_;
    Table<MonthCardRow> month_card_;
    TierList mrdb_;
    TierList mrlc_;
};

}  // namespace gb
