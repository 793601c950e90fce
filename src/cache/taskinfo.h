#pragma once

#include "cache/base_cache.h"
#include "message/task.h"

namespace gb {

/// The daily tasks with their activity points, and the achievements.
class TaskinfoCache : public BaseCache {
public:
    void init() override { state_ = {}; }

    void keepTask(const TaskListReply& reply);
    const std::vector<TaskInfo>& getTask() const { return state_.task; }
    void updateTask(const TaskInfo& record);

    int getHy() const { return state_.hy; }
    void updateHy(int points);
    void sethySign(int flags) { state_.hySign = flags; }
    /// Chests count from 1.
    bool chestClaimed(int chest) const;

    /// The server leaves out what has been claimed, so those members of each chain are added here.
    void keeptaskAchievement(const TaskListReply& reply);
    const std::vector<TaskInfo>& getAchievement() const { return state_.achievement; }
    void updateAchi(const TaskInfo& record);

    /// The newly completed tasks whose banner has not been shown yet.
    const std::vector<TaskInfo>& getCurDoneAchi() const { return state_.currdone; }
    void setCurDoneAchi(std::vector<TaskInfo> records) { state_.currdone = std::move(records); }
    void clearTask(int taskId);

private:
    struct State {
        std::vector<TaskInfo> task;
        std::vector<TaskInfo> achievement;
        std::vector<TaskInfo> currdone;
        int hy = 0;
        int hySign = 0;
    };

    State state_;
};

}  // namespace gb
