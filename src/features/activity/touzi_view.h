#pragma once

#include <optional>

#include "frame/base_view.h"
#include "message/activity.h"

namespace gb {

struct InvestPlanRow;

/// The investment plan: once the recharges reach the target, one reward per day of the plan.
class TouZiView : public BaseView {
public:
    TouZiView() : BaseView({.showtype = view_show_type::UI}) {}

    void setData(const InvestPlanReply& reply, const InvestPlanRequest& request);

private:
    struct Day {
        const InvestPlanRow* row;
        std::optional<int> state;
    };

    void init() override;
    void rebuild(const InvestPlanReply& reply);
    void fillRow(Node& cell, const Day& day);
    void claimDay(int day);

    int64_t target_ = 0;
    double progress_ = 0;
};

namespace _viewname {
inline constexpr ViewName<TouZiView> ACTIVE_TOUZI{"ACTIVE_TOUZI", "acitve.TouZiView"};
}

}  // namespace gb
