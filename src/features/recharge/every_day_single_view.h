#pragma once

#include "features/common/countdown.h"
#include "frame/base_view.h"
#include "frame/view_name.h"
#include "message/activity.h"

namespace gb {

struct EveryDayRechargeRow;

/// The daily single recharge: a tier's gift for one recharge of its amount, each claimed once a day.
class EveryDaySingleView : public BaseView {
public:
    EveryDaySingleView() : BaseView({.showtype = view_show_type::UI}) {}

    /// A reply, with the request that it answers.
    void add_516178(const EverySingleReply& reply, const EverySingleRequest& param);

private:
    void init() override;
    void redraw();
    void addRow(const EveryDayRechargeRow& tier, int state);

    std::vector<const EveryDayRechargeRow*> tiers_;
    EverySingleReply reply_;
    Countdown countdown_;
};

namespace _viewname {
inline constexpr ViewName<EveryDaySingleView> ACTIVE_EVERY_SINGLE{"ACTIVE_EVERY_SINGLE",
                                                                  "acitve.EveryDaySingleView"};
}

}  // namespace gb
