#pragma once

#include "frame/base_view.h"

namespace gb {

struct LwdsAwardRow;

/// What each final placing of the tournament pays, under the champion's title; the rules are a tap away.
class ContestRewardView : public BaseView {
public:
    ContestRewardView() : BaseView({.showtype = view_show_type::UI, .ShowAll = true}) {}

private:
    void init() override;
    void addTitle();
    void addPlacing(const LwdsAwardRow& row);
};

namespace _viewname {
inline constexpr ViewName<ContestRewardView> CONTEST_REWARD{"CONTEST_REWARD", "contest.ContestRewardView"};
}

}  // namespace gb
