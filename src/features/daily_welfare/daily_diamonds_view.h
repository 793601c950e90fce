#pragma once

#include "frame/base_view.h"
#include "message/activity.h"

namespace gb {

/// The daily diamonds, activity 1019: three exchanges a day over a seven-day schedule, each after a wait.
class Active_tianZS : public BaseView {
public:
    Active_tianZS() : BaseView({.showtype = view_show_type::UI}) {}

    void setData(const DailyDiamondsReply& reply);

private:
    void init() override;
    void showSchedule();
    void showDone();
    void tick();

    std::optional<DailyDiamondsReply> data_;
    /// The server's clock when the last reply came.
    int64_t reference_ = 0;
    int64_t remainTime_ = 0;
    /// What the second counter shows: the diamonds of the next exchange.
    int64_t shownReceived_ = 0;
    /// The clock's time when a new day was last asked for.
    double askedAt_ = -1;
};

namespace _viewname {
inline constexpr ViewName<Active_tianZS> ACTIVETIANZS{"ACTIVETIANZS", "acitve.Active_tianZS"};
}

}  // namespace gb
