/*
 * Loads daily tasks, their awards and the achievements.
 */
#include "conf/task/task.h"

namespace gb {

taskConf::taskConf() : BaseConf("taskConf"), tasks_("task_daily"), awards_("task_daily_award") {}

const DailyAwardRow* taskConf::getReward(int id, int level) const {
    // Task 3 at level 25 has key 3025, so levels must stay below 1000 to keep tasks apart.
    const DailyAwardRow* row = awards_.find(int64_t{id} * 1000 + level);
    if (!row) Error(id);
    return row;
}

achieveConf::achieveConf() : BaseConf("achieveConf"), rows_("task_honor") {}

}  // namespace gb
