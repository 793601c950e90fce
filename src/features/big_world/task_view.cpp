#include "features/big_world/task_view.h"

#include "cache/big_world.h"
#include "cache/player.h"
#include "conf/big_world/big_world.h"
#include "features/big_world/big_world_proxy.h"
#include "features/big_world/world_map_view.h"
#include "features/common/screen.h"
#include "frame/effect_mgr.h"

namespace gb {
namespace {

constexpr std::string_view endlessTime = "--:--:--";

}  // namespace

void DWorldTasks::init() {
    map_ = mgr().ViewMgr->get(_viewname::DWORLD_MAIN);
    label("Text_count").setText(tr("RES_BIG_97", 0));
    label("Text_power").setText(tr("RES_BIG_98", 0));
    setData();
    everyOnClock(1, [this] { changeTimes(); });
}

void DWorldTasks::setData() {
    auto& list = child<ListView>("List");
    list.clear();
    taskRows_.clear();
    marchRow_ = nullptr;
    const bigworldmapConf& tables = *conf().BigWorld;
    if (const std::vector<CollectTask>* tasks = cache().BigWorld->getMineTasks()) {
        for (const CollectTask& task : *tasks) {
            Node& row = list.appendRow();
            row.child<Sprite>("Image_point").setImage(tables.getSrc(task.modelId));
            row.child<Label>("Text_name").setText(tables.getName(resourceId(task.modelId, task.resLev)));
            const int gridId = task.gridId;
            row.child("Button_view").onTap({this, [this, gridId] {
                                                if (map_) map_->gotoTask(gridId);
                                                closeSelfView();
                                            }});
            taskRows_.push_back(&row);
        }
    }
    if (map_ && map_->getFly()) addMarchRow();
    changeTimes();
}

void DWorldTasks::addMarchRow() {
    const WorldMarch& march = *map_->getFly();
    Node& row = child<ListView>("List").appendRow();
    const VehicleRow* vehicle = conf().BigWorld->getPlan(cache().BigWorld->getPlanId());
    row.child<Label>("Text_name").setText(vehicle ? vehicle->name : "");
    row.child("Image_point").setVisible(false);
    if (vehicle) mgr().effect->playOn(row.child("Art"), vehicle->effect, 2 * vehicle->src - 2).setScale(0.5f);
    row.child("Button_view").onTap({this, [this] {
                                        proxy().BigWorld->send_128016();
                                        closeSelfView();
                                    }});
    flight_ = MapGeometry::travelSeconds(march.sumDistance, march.speed);
    marchRow_ = &row;
}

void DWorldTasks::changeTimes() {
    const std::vector<CollectTask>* tasks = cache().BigWorld->getMineTasks();
    for (size_t i = 0; tasks && i < taskRows_.size() && i < tasks->size(); ++i) {
        const CollectTask& task = (*tasks)[i];
        if (task.collectSpeed <= 0) {
            // A point collected at no rate never finishes.
            taskRows_[i]->child<Label>("Text_time").setText(endlessTime);
            taskRows_[i]->child<ProgressBar>("Bar").setShare(0, 0);
            continue;
        }
        if (!task.leftRecTime) return;
        taskRows_[i]->child<Label>("Text_time").setText(formatNumberToTimeString(*task.leftRecTime));
        taskRows_[i]->child<ProgressBar>("Bar").setShare(double(task.past), double(task.all));
    }
    if (marchRow_) {
        const double left = map_ ? map_->getFlytimes().value_or(0) : 0;
        if (left <= 0) {
            marchRow_->removeFromParent();
            marchRow_ = nullptr;
        } else {
            marchRow_->child<Label>("Text_time").setText(formatNumberToTimeString(int64_t(left)));
            marchRow_->child<ProgressBar>("Bar").setShare(flight_ - left, flight_);
        }
    }
    const int rows = int(taskRows_.size()) + (marchRow_ ? 1 : 0);
    label("Text_count").setText(tr("RES_BIG_97", rows));
    const int task = std::max(map_ ? map_->getCountTask() : 0, 1);
    const bigworldmapConf& tables = *conf().BigWorld;
    label("Text_power")
        .setText(fmt::format("{}{}", tr("RES_BIG_98", tables.shownPower(cache().Player->getPower(), task)),
                             tr("RES_BIG_107", tables.taskShare(task))));
}

}  // namespace gb
