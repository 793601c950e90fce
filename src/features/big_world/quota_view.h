#pragma once

#include <optional>

#include "features/common/activity_parts.h"
#include "frame/base_view.h"
#include "message/big_world.h"

namespace gb {

struct QuotaRow;

/// The awards for data source collected on the map today, each claimable once.
class DWorldSksp : public BaseView {
public:
    DWorldSksp()
        : BaseView({.showtype = view_show_type::TOP, .actionType = openWinAction::CENTER_TO_CENTER}) {}

    void setData(const QuotaAwardReply& reply);

private:
    void init() override;
    /// Locked while below its quota.
    ClaimState stateOf(const QuotaRow& row) const;

    QuotaAwardReply reply_;
};

namespace _viewname {
inline constexpr ViewName<DWorldSksp> DWORLD_SKSP{"DWORLD_SKSP", "big_world.DWorldSksp"};
}

}  // namespace gb
