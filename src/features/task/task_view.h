#pragma once

#include "frame/base_view.h"
#include "frame/widgets/page_button.h"
#include "message/shop.h"
#include "message/task.h"

namespace gb {

enum class ChestState { closed, claimable, claimed };

/// The day's tasks with their activity chests, and the point shop. A tab only asks; the reply shows its page.
class TaskView : public BaseView {
public:
    TaskView() : BaseView({.showtype = view_show_type::UI}) {}

    enum Tab { tasksTab = 1, shopTab };

    /// Shows the tasks from the cache.
    void setData();
    /// The same, unless the point shop is showing.
    void setCallBack();
    /// Shows the chests from the cache.
    void update1();
    /// Shows the point shop.
    void setData1(const PointShopReply& shop);
    void updatebuy(const PurchaseRequest& purchase);
    /// Taps a tab by code.
    void setOnlyPageIndex(Tab tab) { tabs_.initClick(tab); }
    void onCloseSelfView() override;

private:
    void init() override;
    void initAllPanle(Tab page);
    void setRedPoint();
    void showActivityBar();
    void showGoods();
    void countDown();

    PageButton tabs_;
    Tab packindex_ = tasksTab;
    std::vector<TaskInfo> tasks_;
    std::vector<Node*> xiangzi_;
    PointShopReply shop_;
    /// A free refresh has been sent, and its goods have not arrived.
    bool request_ = false;
};

/// Shows what an activity chest holds, and claims it.
class TaskGetView : public BaseView {
public:
    TaskGetView() : BaseView({.showtype = view_show_type::TOP}) {}

    /// Chests count from 1.
    void setData(int chest, ChestState isget);

private:
    void init() override;
};

namespace _viewname {
inline constexpr ViewName<TaskView> TASK{"TASK", "task.TaskView"};
inline constexpr ViewName<TaskGetView> TASK_GET_HY{"TASK_GET_HY", "task.TaskGetView"};
}  // namespace _viewname

}  // namespace gb
