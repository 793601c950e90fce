#pragma once

#include "frame/base_view.h"

namespace gb {

class DWorldMainView;

/// The points that the player's teams collect, each with its countdown, and the march in the air; how many
/// teams are out, and the power that each marches with.
class DWorldTasks : public BaseView {
public:
    DWorldTasks()
        : BaseView({.showtype = view_show_type::TOP, .actionType = openWinAction::CENTER_TO_CENTER}) {}

    /// Rebuilds the rows from the world record.
    void setData();

private:
    void init() override;
    void changeTimes();
    void addMarchRow();

    Weak<DWorldMainView> map_;
    std::vector<Node*> taskRows_;
    Node* marchRow_ = nullptr;
    /// The whole flight of the march, in seconds.
    double flight_ = 0;
};

namespace _viewname {
inline constexpr ViewName<DWorldTasks> DWORLD_TASK{"DWORLD_TASK", "big_world.DWorldTasks"};
}

}  // namespace gb
