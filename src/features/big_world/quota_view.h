#pragma once

#include <optional>

#include "frame/base_view.h"
#include "message/big_world.h"

namespace gb {

struct QuotaRow;

/// The awards for data source collected on the map today, each claimable once.
class DWorldSksp : public BaseView {
public:
    DWorldSksp() : BaseView({.layer = view_show_type::TOP, .opening = openWinAction::CENTER_TO_CENTER}) {}

    void setData(const QuotaAwardReply& reply);

private:
    /// Claimable first, then those below their quota, then those claimed.
    enum State { claimable = -1, belowQuota = 0, claimed = 1 };

    void init() override;
    State stateOf(const QuotaRow& row) const;

    QuotaAwardReply reply_;
};

namespace _viewname {
inline constexpr ViewName<DWorldSksp> DWORLD_SKSP{"DWORLD_SKSP", "big_world.DWorldSksp"};
}

}  // namespace gb
