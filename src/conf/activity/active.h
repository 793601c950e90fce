#pragma once

#include <string>

#include "conf/base_conf.h"

namespace gb {

/// The game modes of the hub, by the ids of their rows.
namespace hub_mode {
enum Id : int {
    arena = 1,
    tower = 2,
    tournament = 3,
    islands = 4,
    campBattle = 5,
    crossLadder = 6,
    dailyDungeons = 7,
    worldBoss = 8,
    crossContest = 9,
    bigWorld = 10,
};
}

struct HubRow {
    int id = 0;
    std::string name;
    /// The level at which the mode opens.
    int lv = 0;
    int sort = 0;
    /// The tile's picture.
    std::string src;
    /// Said in place of the usual tip while the mode is locked.
    std::string show_tips;
};
BOOST_DESCRIBE_STRUCT(HubRow, (), (id, name, lv, sort, src, show_tips))

/// The tables of the hubs.
class activeConf : public BaseConf {
public:
    activeConf();

    /// In the order of the hub's list.
    std::vector<const HubRow*> getallFuben() const { return conf_fuben.sortedBy(&HubRow::sort); }
    const HubRow* getFuben(int id) const { return lookUp(conf_fuben, id); }
    static constexpr int getFBOpenLevel() { return 15; }

private:
    Table<HubRow> conf_fuben;
};

}  // namespace gb
