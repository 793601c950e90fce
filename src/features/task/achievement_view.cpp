/*
 * Lists the achievements on two tabs and shows a toast for what a claim has paid. The tab callback
 * stores the tab in packindex_ and calls setData, which copies the records from the cache, counts
 * the claimable ones, drops those of the other tab and sorts the rest. The table then draws its
 * rows from records_, so that list and the table must change together.
 */
#include "features/task/achievement_view.h"

#include "cache/taskinfo.h"
#include "conf/activity/item_display.h"
#include "conf/task/task.h"
#include "features/common/screen.h"
#include "features/navigation/navigation.h"
#include "features/task/goal_row.h"
#include "features/task/task_proxy.h"

namespace gb {
namespace {

/// The nearest to completion first; of those that are done, the claimable first.
std::pair<double, int> placeOf(const TaskInfo& record) {
    // Done records sort by the numeric value of their state, so the order of the TaskState values
    // matters here.
    if (record.is_get != TaskState::running) return {double(record.is_get), record.taskId};
    const AchievementRow* row = conf().achieve->getAchievement(record.taskId);
    // The sort is ascending, hence the minus: 8 of 10 gives -0.8 and comes before 2 of 10 with
    // -0.2. A missing row or a total of 0 gives 0, and equal places fall back on the task id.
    return {row && row->total_count > 0 ? -double(record.pass) / row->total_count : 0, record.taskId};
}

void fillRow(Node& row, const TaskInfo& record) {
    const AchievementRow* goal = conf().achieve->getAchievement(record.taskId);
    fillGoalRow(row, record, goal);

    // A goal that counts shows its progress, such as 3/10. Any other, or a record without a row,
    // shows 0/1 while running and 1/1 afterwards.
    const bool counts = goal && goal->is_sum == 1;
    const int done = counts ? record.pass : record.is_get != TaskState::running;
    const int target = counts ? goal->total_count : 1;
    row.child<ProgressBar>("Bar").setShare(done, target);
    row.child<Label>("Text_progress").setText(fmt::format("{}/{}", done, target));

    const auto award = column(goal, &AchievementRow::award);
    row.child("Reward").setVisible(award.has_value());
    if (!award) return;
    row.child<Sprite>("Image_currency").setImage(rewardIcon(award->id));
    row.child<Label>("Text_amount").setNumber(award->amount);
}

}  // namespace

void AchievementView::init() {
    proxy().task->sendMessagetype(TaskKind::achievement);
    tabs_.addButton(button("Tab_running"));
    tabs_.addButton(button("Tab_done"));
    tabs_.setBtnCallBack([this](int tab, bool) {
        packindex_ = tab;
        setData();
        child<TableView>("List").setOffset(0);
        return true;
    });
    tabs_.initClick(runningTab);
}

void AchievementView::setData() {
    records_ = cache().Taskinfo->getAchievement();
    // Counted before the erase below, which on the running tab removes the claimable records.
    GUIButton(button("Tab_done"))
        .setNumber(std::ranges::count(records_, TaskState::claimable, &TaskInfo::is_get));
    std::erase_if(records_, [this](const TaskInfo& record) {
        // The two sides differ when the record belongs to the other tab, and such records go.
        return (record.is_get == TaskState::running) != (packindex_ == runningTab);
    });
    std::ranges::sort(records_, {}, placeOf);
    child<TableView>("List").show(records_.size(),
                                  {this, [this](Node& row, size_t i) { fillRow(row, records_[i]); }});
}

void AchievementView::tips(int taskId) {
    constexpr Color titleColor = Color::hex(0xff6a62);
    const AchievementRow* row = conf().achieve->getAchievement(taskId);
    if (!row) return log::debug("没有这个成就ID = {}", taskId);
    // A new toast replaces one that is still showing, so two never overlap.
    if (toast_) toast_->removeFromParent();

    Node& toast = layout().adopt(layout().make("Toast"));
    toast_ = toast;
    const Reward award = row->award.value_or(Reward{});
    toast.child<Label>("Text_toast")
        .setRuns({{tr("ACHI_DEC1")}, {fmt::format("“{}”", row->des), titleColor}, {tr("ACHI_DEC2")}});
    toast.child<Sprite>("Image_award").setImage(rewardIcon(award.id));
    toast.child<Label>("Text_award").setNumber(award.amount);
    toast.setOpacity(0);
    // Fading in takes 0.5 seconds and the move to the centre 1.5, both starting together; after a
    // further 1.5 seconds the toast removes itself.
    toast.run(act::sequence({act::parallel({act::fadeIn(0.5), act::moveTo(1.5, size().center())}),
                             act::delay(1.5), act::removeSelf()}));
}

void AchievementView::onCloseSelfView() {
    G_mainView();
}

}  // namespace gb
