#pragma once

#include <string>

#include "conf/base_conf.h"

namespace gb {

/// A boss of the adventure's chain.
struct AdventureRow {
    int id = 0;
    std::string boosname;
    /// In plain hits.
    int maxHp = 0;
    int nextid = 0;
    /// Its picture, among those of the items.
    int src = 0;
    /// Each begins with an item that its defeat may drop.
    std::vector<std::vector<int>> awards;
    /// What it says when idle, when hit and when beaten.
    std::vector<std::string> normal, hurt, die;
};
BOOST_DESCRIBE_STRUCT(AdventureRow, (), (id, boosname, maxHp, nextid, src, awards, normal, hurt, die))

class AdventureConf : public BaseConf {
public:
    AdventureConf();

    const AdventureRow* getBoss(int bossId) const { return lookUp(bosses_, bossId); }

private:
    Table<AdventureRow> bosses_;
};

}  // namespace gb
