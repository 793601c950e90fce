/*
 * Keeps the task lists and changes single records in them by id. The achievement list is the
 * server's reply with claimed rows of the table added, which are told by the lowest id that the
 * reply has in their chain.
 */
#include "cache/taskinfo.h"

#include "conf/registry.h"
#include "conf/task/task.h"
#include "engine/base/log.h"
#include "engine/base/saturate.h"

namespace gb {
namespace {

// A record whose id is not listed is dropped, not added.
void replaceRecord(std::vector<TaskInfo>& records, const TaskInfo& record) {
    std::ranges::replace(records, record.taskId, record, &TaskInfo::taskId);
}

std::map<int, int> lowestIdByChain(const std::vector<TaskInfo>& records) {
    std::map<int, int> lowest;
    for (const TaskInfo& record : records) {
        const AchievementRow* row = conf().achieve->getAchievement(record.taskId);
        if (!row || !row->type) continue;
        int& id = lowest.try_emplace(*row->type, record.taskId).first->second;
        id = std::min(id, record.taskId);
    }
    return lowest;
}

}  // namespace

void TaskinfoCache::keepTask(const TaskListReply& reply) {
    state_.task = reply.taskInfos;
    state_.hy = reply.hy;
    state_.hySign = reply.hySign;
}

void TaskinfoCache::updateTask(const TaskInfo& record) {
    replaceRecord(state_.task, record);
}

void TaskinfoCache::updateHy(int points) {
    state_.hy = saturatedSum(state_.hy, points);
}

bool TaskinfoCache::chestClaimed(int chest) const {
    // Each chest has a decimal digit, the first chest the lowest: with 10, chest 1 reads 0 and
    // chest 2 reads 1, so only the second is claimed.
    int flags = state_.hySign;
    while (--chest > 0) flags /= 10;
    return flags % 10 > 0;
}

void TaskinfoCache::keeptaskAchievement(const TaskListReply& reply) {
    state_.achievement = reply.taskInfos;
    const std::map<int, int> lowest = lowestIdByChain(reply.taskInfos);
    // If a chain has 11, 12 and 13 and the reply starts at 12, only 11 is added. A chain that the
    // reply lacks is taken as claimed whole.
    for (const AchievementRow& row : conf().achieve->getListAchi()) {
        if (!row.type) {
            log::debug("成就必须配置类型 type 区分是何种成就");
        } else if (const auto chain = lowest.find(*row.type);
                   chain == lowest.end() || row.id < chain->second) {
            state_.achievement.push_back({row.id, row.total_count, TaskState::claimed, row.lvl});
        }
    }
}

void TaskinfoCache::updateAchi(const TaskInfo& record) {
    replaceRecord(state_.achievement, record);
}

void TaskinfoCache::clearTask(int taskId) {
    const auto found = std::ranges::find(state_.currdone, taskId, &TaskInfo::taskId);
    if (found != state_.currdone.end()) state_.currdone.erase(found);
}

}  // namespace gb
