#pragma once

#include "conf/activity/item_display.h"
#include "conf/activity/recharge.h"
#include "conf/base_conf.h"
#include "conf/jump.h"

namespace gb {

struct LevelGiftRow {
    int id = 0;
    /// The role level that unlocks the bundle.
    int level = 0;
    int count = 1;
    std::vector<Reward> gifts;
    /// 100 plus the VIP level whose badge the button wears.
    std::optional<int> vip_icon;
};
BOOST_DESCRIBE_STRUCT(LevelGiftRow, (), (id, level, count, gifts, vip_icon))

/// The level gift's milestones, and the reward cells' lookups.
class LevelBigGiftConf : public BaseConf, public ItemDisplayLookups {
public:
    LevelBigGiftConf();

    /// In id order, which is level order.
    const std::vector<const LevelGiftRow*>& getData() const { return rows_; }
    const LevelGiftRow* atLevel(int level) const;

private:
    Table<LevelGiftRow> level_gift_;
    std::vector<const LevelGiftRow*> rows_;
};

struct ZhaocaiRow {
    /// The role level.
    int id = 0;
    /// Gold from one purchase, before the multiplier.
    int reward_jb = 0;
};
BOOST_DESCRIBE_STRUCT(ZhaocaiRow, (), (id, reward_jb))

/// The gold purchase's gold by role level.
class zhaocaiConf : public BaseConf {
public:
    zhaocaiConf();

    /// 0, after the debug line, for a level that the table lacks.
    int getJb(int level) const;

private:
    Table<ZhaocaiRow> conf_;
};

/// A newbie task.
struct NewbieTaskRow {
    int id = 0;
    /// The kind: 101 a recharge total, 102 a level; the others say what they are in `desc`.
    int type = 0;
    /// Its tab, 1 to 3.
    int stype = 1;
    /// 1 counts up to `cons`; any other is done or not.
    int ctype = 0;
    /// For kind 101 in tenths of a yuan.
    int cons = 0;
    std::string desc;
    std::vector<Reward> awards;
    std::optional<JumpRecord> url;
};
BOOST_DESCRIBE_STRUCT(NewbieTaskRow, (), (id, type, stype, ctype, cons, desc, awards, url))

struct NewbieDayRow {
    int id = 0;
    std::vector<int> open_tasks;
};
BOOST_DESCRIBE_STRUCT(NewbieDayRow, (), (id, open_tasks))

/// The three tabs' names on a day.
struct NewbieTabsRow {
    int day = 0;
    std::string name1;
    std::string name2;
    std::string name3;
};
BOOST_DESCRIBE_STRUCT(NewbieTabsRow, (), (day, name1, name2, name3))

namespace newbie_kind {
/// Counted in tenths of what the row shows.
inline constexpr int recharge = 101;
inline constexpr int level = 102;
}  // namespace newbie_kind

/// The newbie tasks' tables.
class StartServerConf : public BaseConf {
public:
    StartServerConf();

    const Table<NewbieTaskRow>& getConfTask() const { return xs_task_; }
    const Table<NewbieDayRow>& getConfOpen() const { return xs_task_open_; }
    const Table<NewbieTabsRow>& getConfBtnName() const { return xs_btn_name_; }

private:
    Table<NewbieTaskRow> xs_task_;
    Table<NewbieDayRow> xs_task_open_;
    Table<NewbieTabsRow> xs_btn_name_;
};

}  // namespace gb
