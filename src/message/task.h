#pragma once

#include "message/records.h"

namespace gb {

enum class TaskKind : int32_t { daily = 1, achievement = 2 };
enum class TaskState : int32_t { running = 0, claimable = 1, claimed = 2 };

constexpr TaskKind kindOfTask(int32_t taskId) {
    constexpr int32_t firstAchievement = 400000;
    return taskId < firstAchievement ? TaskKind::daily : TaskKind::achievement;
}

/// A daily task or an achievement.
struct TaskInfo {
    int32_t taskId = 0;
    /// The progress.
    int32_t pass = 0;
    TaskState is_get = TaskState::running;
    /// The level that selects a daily task's reward.
    int32_t tmpInt = 0;
};
BOOST_DESCRIBE_STRUCT(TaskInfo, (), (taskId, pass, is_get, tmpInt))

struct TaskListRequest {
    static constexpr MsgId msgId = 113001;
    TaskKind ttype = TaskKind::daily;
};
BOOST_DESCRIBE_STRUCT(TaskListRequest, (), (ttype))

struct TaskListReply : Reply {
    static constexpr MsgId msgId = 513001;
    std::vector<TaskInfo> taskInfos;
    /// Today's activity points.
    int32_t hy = 0;
    /// One decimal digit a chest, the first in the units: not 0 once it is claimed.
    int32_t hySign = 0;
};
BOOST_DESCRIBE_STRUCT(TaskListReply, (), (taskInfos, hy, hySign))

struct TaskClaimRequest {
    static constexpr MsgId msgId = 113002;
    int32_t taskId = 0;
};
BOOST_DESCRIBE_STRUCT(TaskClaimRequest, (), (taskId))

struct TaskClaimReply : Reply {
    static constexpr MsgId msgId = 513002;
    TaskInfo taskInfo;
    int32_t gotHy = 0;
};
BOOST_DESCRIBE_STRUCT(TaskClaimReply, (), (taskInfo, gotHy))

struct TasksDonePush : Reply {
    static constexpr MsgId msgId = 814001;
    std::vector<TaskInfo> taskInfos;
};
BOOST_DESCRIBE_STRUCT(TasksDonePush, (), (taskInfos))

struct TaskChestRequest {
    static constexpr MsgId msgId = 113004;
    /// The chest, from 1.
    int32_t mType = 0;
};
BOOST_DESCRIBE_STRUCT(TaskChestRequest, (), (mType))

struct TaskChestReply : Reply {
    static constexpr MsgId msgId = 513004;
    int32_t hySign = 0;
};
BOOST_DESCRIBE_STRUCT(TaskChestReply, (), (hySign))

}  // namespace gb
