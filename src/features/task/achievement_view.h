#pragma once

#include "frame/base_view.h"
#include "frame/widgets/page_button.h"
#include "message/task.h"

namespace gb {

/// The achievements, on two tabs: those in progress and those that are done.
class AchievementView : public BaseView {
public:
    AchievementView() : BaseView({.showtype = view_show_type::UI}) {}

    /// Shows the cache's records anew.
    void setData();
    /// Selects the tab of those that are done.
    void pageClick() { tabs_.initClick(doneTab); }
    /// Says what a claim has paid.
    void tips(int taskId);
    void onCloseSelfView() override;

private:
    enum Tab { runningTab = 1, doneTab };

    void init() override;

    PageButton tabs_;
    int packindex_ = runningTab;
    std::vector<TaskInfo> records_;
    Weak<Node> toast_;
};

namespace _viewname {
inline constexpr ViewName<AchievementView> ACHIEVEMENTVIEW{"ACHIEVEMENTVIEW", "achievenment.AchievementView"};
}

}  // namespace gb
