#include "features/task/task_banner.h"

#include "cache/taskinfo.h"
#include "conf/activity/item_display.h"
#include "conf/task/task.h"
#include "features/common/screen.h"
#include "features/task/goal_row.h"
#include "frame/scene_mgr.h"

namespace gb {
namespace {

constexpr int heldBackTypes[] = {201, 208, 210, 125, 127};
constexpr const char* newestBanner = "imgtaskinfo";
constexpr float bannerPitch = 120;

void showBanner(Node& scene, const AchievementRow& row, size_t stackSize) {
    Vec2 place = screenSize().center() - Vec2{0, float(stackSize - 1) * bannerPitch / 2};
    if (Node* previous = scene.find(newestBanner)) {
        previous->setName("old");
        place.y = previous->position().y + bannerPitch;
    }
    Node& banner = scene.adopt(layouts().load("TaskBanner")->make("Banner"));
    banner.setName(newestBanner);
    banner.setPlacement(nullptr);
    banner.setPosition(place);
    banner.child<Label>("Text_des").setText(row.des);
    const Reward award = row.award.value_or(Reward{});
    banner.child<Sprite>("Image_award").setImage(rewardIcon(award.id));
    banner.child<Label>("Text_award").setText(fmt::format("{}:{}", tr("ACHI_DEC4"), award.amount));

    constexpr double stampSeconds = 0.3;
    Node& stamp = banner.child("Image_stamp");
    stamp.setScale(5);
    stamp.run(act::scaleTo(stampSeconds, 1));
    banner.run(act::sequence({act::delay(stampSeconds + 2), act::removeSelf()}));
}

}  // namespace

void G_TaskShow(bool force) {
    if (mgr().SceneMgr->checkCurScene() != _scenename::MAIN) return;
    const std::vector<TaskInfo> completed = cache().Taskinfo->getCurDoneAchi();
    for (const TaskInfo& record : completed) {
        if (kindOfTask(record.taskId) == TaskKind::daily) return;
        const AchievementRow* row = conf().achieve->getAchievement(record.taskId);
        if (row && !force && std::ranges::count(heldBackTypes, row->type.value_or(0))) return;
        cache().Taskinfo->clearTask(record.taskId);
        if (row) showBanner(*mgr().SceneMgr->getNowShowScene(), *row, completed.size());
    }
}

}  // namespace gb
