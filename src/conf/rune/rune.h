#pragma once

#include "conf/base_conf.h"
#include "conf/item_row.h"

namespace gb {

/// One level of a line of runes. Its stats are added to the item's own.
struct RuneLevelRow : StatColumns {
    /// From the level before to this one.
    int need_exp = 0;
    /// All that a rune of this level holds, and is worth as food.
    int all_exp = 0;
};
BOOST_DESCRIBE_STRUCT(RuneLevelRow, (StatColumns), (need_exp, all_exp))

class RuneConf : public BaseConf {
public:
    RuneConf();

    /// `prefix` is an item's `att_pre`. Null when there is no such level.
    const RuneLevelRow* getItem(int prefix, int level) const {
        return rows_.find(int64_t{prefix} * 1000 + level);
    }

private:
    Table<RuneLevelRow> rows_;
};

}  // namespace gb
