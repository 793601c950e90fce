/*
 * Takes the server's replies and pushes on tasks, achievements, chests and the point shop. A
 * failed status stops a handler before it changes anything. On success the task handlers write to
 * the cache first and then refresh the screens that are open, because those screens read the
 * cache. The point shop's reply skips the cache and goes straight to its screen.
 */
#include "features/task/task_proxy.h"

#include "cache/player.h"
#include "cache/taskinfo.h"
#include "features/common/screen.h"
#include "features/task/achievement_view.h"
#include "features/task/task_banner.h"
#include "features/task/task_view.h"

namespace gb {
namespace {

TaskView* taskScreen() {
    // Null while the screen is not open, so callers test it before use.
    return mgr().ViewMgr->get(_viewname::TASK);
}

AchievementView* achievementScreen() {
    return mgr().ViewMgr->get(_viewname::ACHIEVEMENTVIEW);
}

}  // namespace

taskProxy::taskProxy() {
    add(&taskProxy::allcallback);
    add(&taskProxy::getcallback);
    add(&taskProxy::resetTask);
    add(&taskProxy::add_513004);
    add(&taskProxy::add_505004);
}

void taskProxy::allcallback(const TaskListReply& reply, const TaskListRequest& request) {
    if (reply.status != status::ok) return log::debug("成就 日常任务 返回失败");
    // The request tells which list this is, and each kind has its own store.
    request.ttype == TaskKind::daily ? cache().Taskinfo->keepTask(reply)
                                     : cache().Taskinfo->keeptaskAchievement(reply);
    if (AchievementView* screen = achievementScreen()) screen->setData();
    if (TaskView* screen = taskScreen()) screen->setData();
    cache().Player->mainRedPointsChanged();
}

void taskProxy::getcallback(const TaskClaimReply& reply) {
    if (reply.status != status::ok) return log::debug("领取 日常任务 返回失败");
    log::debug("领取成功");
    // No request comes with this reply, so the task's id decides the branch. Only a daily claim
    // changes the activity points.
    if (kindOfTask(reply.taskInfo.taskId) == TaskKind::daily) {
        cache().Taskinfo->updateTask(reply.taskInfo);
        cache().Taskinfo->updateHy(reply.gotHy);
        if (TaskView* screen = taskScreen()) screen->setData();
    } else {
        cache().Taskinfo->updateAchi(reply.taskInfo);
        if (AchievementView* screen = achievementScreen()) {
            screen->tips(reply.taskInfo.taskId);
            screen->setData();
        }
    }
    cache().Player->mainRedPointsChanged();
}

void taskProxy::resetTask(const TasksDonePush& push) {
    if (push.status != status::ok) return log::debug("领取 日常任务 返回失败");
    // This must come before `G_TaskShow`, which reads the completed list back from the cache.
    cache().Taskinfo->setCurDoneAchi(push.taskInfos);
    G_TaskShow();
    for (const TaskInfo& record : push.taskInfos) cache().Taskinfo->updateTask(record);
    if (TaskView* screen = taskScreen()) screen->setCallBack();
    cache().Player->mainRedPointsChanged();
}

void taskProxy::add_513004(const TaskChestReply& reply) {
    if (reply.status != status::ok) return G_TipsError(reply.status);
    // The tab's red number adds this count to the claimable tasks, so a claimed chest lowers it by
    // one, never below zero.
    cache().Player->_setGetTaskHy(std::max(cache().Player->getGetTaskHy() - 1, 0));
    cache().Taskinfo->sethySign(reply.hySign);
    // `setData` would also scroll the task list back to its top; a claimed chest changes only the
    // chests and the red number.
    if (TaskView* screen = taskScreen()) screen->update1();
    cache().Player->mainRedPointsChanged();
}

void taskProxy::add_505004(const PointShopReply& reply) {
    if (reply.status != status::ok) return G_TipsError(reply.status);
    G_TipsOfstr(tr("SHOP_SUCCESS"));
    if (TaskView* screen = taskScreen()) screen->setData1(reply);
}

}  // namespace gb
