#pragma once

#include "conf/base_conf.h"
#include "conf/value.h"

namespace gb {

struct BossRankRow {
    int rank = 0;
    std::string dec;
    std::vector<Reward> awards;
};
BOOST_DESCRIBE_STRUCT(BossRankRow, (), (rank, dec, awards))

/// The world boss's settings, and the rewards of its damage ranking.
class BossConf : public BaseConf {
public:
    BossConf();

    const ConfValue& getOtherItem(std::string_view name) const { return common_.value(name); }
    /// Null, without a debug line, for a rank that has no reward.
    const BossRankRow* getRankitem(int rank) const { return ranks_.find(rank); }
    const Table<BossRankRow>& ranks() const { return ranks_; }

private:
    NameValueTable common_;
    Table<BossRankRow> ranks_;
};

}  // namespace gb
