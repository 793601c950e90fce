#pragma once

#include "features/common/countdown.h"
#include "frame/base_view.h"
#include "message/rich_rank.h"

namespace gb {

/// The seven-day sign-in, entry 3006 of the limited hub: a sign-in a day, and the highlight walks onto the
/// prize won. Its layout also holds the panel of the lucky wheel, which that screen shows instead.
class Act2SignView : public BaseView {
public:
    Act2SignView() : BaseView({.showtype = view_show_type::UI}) {}

    void setData(const LimitedSignInReply& reply);
    void updateinfo(const LimitedSignInClaimReply& reply);

private:
    void init() override;
    void showState();

    std::vector<int32_t> gotGoods_;
    int awardSign_ = 0;
    /// The activity's end, in the hub's title bar.
    Countdown activity_;
    /// Today's end, when the server is asked for the next day.
    Countdown day_;
};

namespace _viewname {
inline constexpr ViewName<Act2SignView> ACT2SIGN{"ACT2SIGN", "acitve.Act2SignView"};
}

}  // namespace gb
