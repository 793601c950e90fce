#pragma once

#include "conf/base_conf.h"
#include "conf/table.h"
#include "conf/value.h"

namespace gb {

/// One multiplier of the treasure pot, stored times 100 (250 pays 2.5 times the stake).
struct PotRange {
    int multiple = 0;
    /// How likely the server makes it.
    int weight = 0;
};

/// One draw of the pot's ladder.
struct PotStep {
    /// The recharge that opens it, in tenths of a yuan.
    int quota = 0;
    /// The diamonds staked.
    int cost = 0;
};

/// The treasure pot's two settings: row 1 its eight multipliers, row 2 its ladder of draws.
class CornucopiaConf : public BaseConf {
public:
    CornucopiaConf();

    const Table<NameValueRow>& getData() const { return pot_; }
    /// In label order; empty when the row is missing.
    std::vector<PotRange> ranges() const;
    /// In ladder order.
    std::vector<PotStep> steps() const;
    /// The largest multiplier, times 100; 0 without any.
    int bestMultiple() const;

private:
    Table<NameValueRow> pot_;
};

}  // namespace gb
