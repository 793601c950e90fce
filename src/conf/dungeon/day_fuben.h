#pragma once

#include <string>

#include "conf/base_conf.h"

namespace gb {

/// A daily dungeon.
struct DungeonRow {
    /// A stage's id is its dungeon's times this, plus its level.
    static constexpr int stagesPerId = 100;

    int id = 0;
    std::string name;
    int sort = 0;
    /// Days of the week; 1 is Monday.
    std::vector<int> open_time;
    /// Free tries a day.
    int comm_limit = 0;
    /// The VIP privilege that caps the tries bought.
    int viptq_id = 0;
    /// Its tile when it is closed, and when it is open.
    std::string icon, icon1;
    std::string mapid;
    int boss_id = 0;
    /// For each level: its stage, and the power that it asks for.
    std::vector<int> difficulty;
    std::vector<int64_t> condition;
    std::vector<std::string> speak;
};
BOOST_DESCRIBE_STRUCT(DungeonRow, (),
                      (id, name, sort, open_time, comm_limit, viptq_id, icon, icon1, mapid, boss_id,
                       difficulty, condition, speak))

struct DungeonStageRow {
    int id = 0;
    std::vector<int> army;
    /// Their weights are all alike, and are not read.
    std::vector<Reward> awards;
};
BOOST_DESCRIBE_STRUCT(DungeonStageRow, (), (id, army, awards))

class DayFubenConf : public BaseConf {
public:
    DayFubenConf();

    /// In the order of the page.
    std::vector<const DungeonRow*> getListAll() const { return dungeons_.sortedBy(&DungeonRow::sort); }
    const DungeonRow* getDungeon(int fbType) const { return lookUp(dungeons_, fbType); }
    /// Empty for an unknown dungeon.
    const std::string& getMap(int fbType) const {
        return columnOrEmpty(getDungeon(fbType), &DungeonRow::mapid);
    }
    const DungeonStageRow* getRewad(int stageId) const { return lookUp(stages_, stageId); }

private:
    Table<DungeonRow> dungeons_;
    Table<DungeonStageRow> stages_;
};

}  // namespace gb
