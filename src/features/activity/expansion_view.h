#pragma once

#include "features/common/activity_parts.h"
#include "features/common/countdown.h"
#include "frame/base_view.h"
#include "message/activity.h"

namespace gb {

struct ExpansionRow;

/// The expansion rewards: ten tiers of a cumulative count, claimable ones first, for a limited time.
class ExpansionView : public BaseView {
public:
    ExpansionView() : BaseView({.showtype = view_show_type::UI}) {}

    void add_516179(const ExpansionRewardsReply& reply);
    void setData(const ExpansionRewardsReply& reply);

private:
    struct Tier {
        const ExpansionRow* row;
        ClaimState state;
    };

    void init() override;
    void fillRow(Node& cell, size_t index);

    std::vector<Tier> tiers_;
    Countdown countdown_;
};

namespace _viewname {
inline constexpr ViewName<ExpansionView> ACTIVE_EXPANSION{"ACTIVE_EXPANSION", "acitve.ExpansionView"};
}

}  // namespace gb
