#pragma once

#include "frame/base_view.h"
#include "message/big_world.h"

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
    /// What a row's countdown and bar show: the seconds left and the share done, or neither for a point
    /// collected at no rate.
    struct Countdown {
        std::optional<int64_t> left;
        double done = 0;
        double whole = 0;
    };

    void init() override;
    void changeTimes();
    void fillRow(Node& row, size_t index);
    void fillMarchRow(Node& row);
    static void showCountdown(Node& row, const std::optional<Countdown>& countdown);

    Weak<DWorldMainView> map_;
    /// The tasks as the rows were built, one row each, in order; the march's row follows them.
    std::vector<CollectTask> tasks_;
    /// What each task's row shows, kept from one second to the next; none before its first count.
    std::vector<std::optional<Countdown>> shown_;
    bool marching_ = false;
    std::optional<Countdown> march_;
    /// The whole flight of the march, in seconds.
    double flight_ = 0;
};

namespace _viewname {
inline constexpr ViewName<DWorldTasks> DWORLD_TASK{"DWORLD_TASK", "big_world.DWorldTasks"};
}

}  // namespace gb
