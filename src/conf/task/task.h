#pragma once

#include "conf/base_conf.h"
#include "conf/jump.h"
#include "conf/value.h"

namespace gb {

/// What a daily task and an achievement have in common.
struct GoalRow {
    int id = 0;
    std::string des;
    int total_count = 0;
    /// The name of an item icon: a number or a word.
    ConfValue src;
    int color = 1;
    /// What is counted. Achievements of one type form a chain.
    std::optional<int> type;
    int lvl = 0;

    std::string icon() const { return src.isText() ? src.text() : std::to_string(src.whole()); }
};

struct DailyTaskRow : GoalRow {
    int day_hy = 0;
    /// The jump to where the task is done.
    std::optional<JumpRecord> viewid;
};
BOOST_DESCRIBE_STRUCT(DailyTaskRow, (), (id, des, total_count, src, color, type, lvl, day_hy, viewid))

struct DailyAwardRow {
    std::vector<Reward> awards;
    std::optional<int> exp;
};
BOOST_DESCRIBE_STRUCT(DailyAwardRow, (), (awards, exp))

struct AchievementRow : GoalRow {
    /// 1: progress is a running total. Otherwise it is done or not.
    int is_sum = 0;
    std::optional<Reward> award;
};
BOOST_DESCRIBE_STRUCT(AchievementRow, (), (id, des, total_count, src, color, type, lvl, is_sum, award))

class taskConf : public BaseConf {
public:
    taskConf();

    const DailyTaskRow* getTask(int id) const { return lookUp(tasks_, id); }
    const Table<DailyTaskRow>& getAllTasks() const { return tasks_; }
    int getDayHy(int id) const { return column(getTask(id), &DailyTaskRow::day_hy).value_or(0); }
    const DailyAwardRow* getReward(int id, int level) const;

private:
    Table<DailyTaskRow> tasks_;
    Table<DailyAwardRow> awards_;
};

class achieveConf : public BaseConf {
public:
    achieveConf();

    const AchievementRow* getAchievement(int id) const { return lookUp(rows_, id); }
    const Table<AchievementRow>& getListAchi() const { return rows_; }

private:
    Table<AchievementRow> rows_;
};

}  // namespace gb
