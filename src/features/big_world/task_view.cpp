/*
 * Lists the player's collecting tasks and, as the last row, the march under way, each with a
 * countdown. setData takes a copy of the tasks and rebuilds the table; changeTimes then runs every
 * second, reads the current times from the cache and updates the rows in sight. The latest
 * countdowns are kept in shown_ and march_, so that fillRow can draw a row that scrolls into view
 * between two ticks.
 */
#include "features/big_world/task_view.h"

#include "cache/big_world.h"
#include "cache/player.h"
#include "conf/big_world/big_world.h"
#include "engine/ui/scroll_view.h"
#include "features/big_world/big_world_proxy.h"
#include "features/big_world/world_map_view.h"
#include "features/common/screen.h"
#include "frame/effect_mgr.h"

namespace gb {
namespace {

constexpr std::string_view endlessTime = "--:--:--";

}  // namespace

void DWorldTasks::init() {
    // Has to come before setData, which asks the map for the march.
    map_ = mgr().ViewMgr->get(_viewname::DWORLD_MAIN);
    label("Text_count").setText(tr("RES_BIG_97", 0));
    label("Text_power").setText(tr("RES_BIG_98", 0));
    setData();
    everyOnClock(1, [this] { changeTimes(); });
}

void DWorldTasks::setData() {
    const std::vector<CollectTask>* tasks = cache().BigWorld->getMineTasks();
    tasks_ = tasks ? *tasks : std::vector<CollectTask>{};
    // Kept the same length as tasks_, since fillRow and changeTimes use one index for both. An
    // entry without a value draws a blank time and an empty bar.
    shown_.assign(tasks_.size(), std::nullopt);
    march_.reset();
    const WorldMarch* march = map_ ? map_->getFly() : nullptr;
    marching_ = march != nullptr;
    // The length of the whole flight is fixed here; changeTimes subtracts the time left from it to
    // get the progress.
    if (march) flight_ = MapGeometry::travelSeconds(march->sumDistance, march->speed);
    // Only the rows in sight are made, however many tasks there are.
    child<TableView>("List").show(tasks_.size() + (marching_ ? 1 : 0),
                                  {this, [this](Node& row, size_t index) { fillRow(row, index); }});
    changeTimes();
}

void DWorldTasks::fillRow(Node& row, size_t index) {
    // A row may be filled more than once, so the vehicle effect that fillMarchRow puts here is
    // removed first, or it would stay under a task or pile up.
    row.child("Art").removeAllChildren();
    // Indexes below tasks_.size() are tasks, and the one after them is the march.
    if (index >= tasks_.size()) return fillMarchRow(row);
    const CollectTask& task = tasks_[index];
    const bigworldmapConf& tables = *conf().BigWorld;
    auto& point = row.child<Sprite>("Image_point");
    // Undoes the hiding in fillMarchRow, in case the same row showed the march before.
    point.setVisible(true);
    point.setImage(tables.getSrc(task.modelId));
    row.child<Label>("Text_name").setText(tables.getName(resourceId(task.modelId, task.resLev)));
    // The grid id is copied into the handler, as setData may replace tasks_ before the tap.
    row.child("Button_view").onTap({this, [this, gridId = task.gridId] {
                                        if (map_) map_->gotoTask(gridId);
                                        closeSelfView();
                                    }});
    showCountdown(row, shown_[index]);
}

void DWorldTasks::fillMarchRow(Node& row) {
    const VehicleRow* vehicle = conf().BigWorld->getPlan(cache().BigWorld->getPlanId());
    row.child<Label>("Text_name").setText(vehicle ? vehicle->name : "");
    row.child("Image_point").setVisible(false);
    // The effect's index follows from src: 1 gives 0, 2 gives 2 and 3 gives 4.
    if (vehicle) mgr().effect->playOn(row.child("Art"), vehicle->effect, 2 * vehicle->src - 2).setScale(0.5f);
    row.child("Button_view").onTap({this, [this] {
                                        proxy().BigWorld->send_128016();
                                        closeSelfView();
                                    }});
    showCountdown(row, march_);
}

void DWorldTasks::showCountdown(Node& row, const std::optional<Countdown>& countdown) {
    auto& time = row.child<Label>("Text_time");
    auto& bar = row.child<ProgressBar>("Bar");
    if (!countdown) {
        time.setText("");
        return bar.setShare(0, 0);
    }
    // Here a countdown exists but has no time left to name, which is how a task without a rate is
    // shown; that differs from the blank row above.
    time.setText(countdown->left ? formatNumberToTimeString(*countdown->left) : std::string(endlessTime));
    bar.setShare(countdown->done, countdown->whole);
}

void DWorldTasks::changeTimes() {
    auto& table = child<TableView>("List");
    const std::vector<CollectTask>* tasks = cache().BigWorld->getMineTasks();
    // Reads the cache by the position of the copied task, so it stops at the shorter of the two
    // lists when the cache has changed since setData.
    for (size_t i = 0; tasks && i < tasks_.size() && i < tasks->size(); ++i) {
        const CollectTask& task = (*tasks)[i];
        if (task.collectSpeed <= 0) {
            // A point collected at no rate never finishes.
            shown_[i] = Countdown{};
        } else if (!task.leftRecTime) {
            return;
        } else {
            shown_[i] = Countdown{*task.leftRecTime, double(task.past), double(task.all)};
        }
        // The table gives no row for an index out of sight; the stored countdown serves when it is
        // filled.
        if (Node* row = table.row(i)) showCountdown(*row, shown_[i]);
    }
    if (marching_) {
        // A closed map or a march without a flight time counts as arrived.
        const double left = map_ ? map_->getFlytimes().value_or(0) : 0;
        if (left <= 0) {
            marching_ = false;
            march_.reset();
            // Shown again with one row fewer, which takes the march off the end of the list.
            table.show(tasks_.size(), {this, [this](Node& row, size_t index) { fillRow(row, index); }});
        } else {
            // With a flight of 120 seconds and 30 left, the bar stands at 90 of 120.
            march_ = Countdown{int64_t(left), flight_ - left, flight_};
            if (Node* row = table.row(tasks_.size())) showCountdown(*row, march_);
        }
    }
    const int rows = int(tasks_.size()) + (marching_ ? 1 : 0);
    label("Text_count").setText(tr("RES_BIG_97", rows));
    // At least one task is assumed, so with none running the power and share are those for a
    // single task.
    const int task = std::max(map_ ? map_->getCountTask() : 0, 1);
    const bigworldmapConf& tables = *conf().BigWorld;
    label("Text_power")
        .setText(fmt::format("{}{}", tr("RES_BIG_98", tables.shownPower(cache().Player->getPower(), task)),
                             tr("RES_BIG_107", tables.taskShare(task))));
}

}  // namespace gb
