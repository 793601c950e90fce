#pragma once

#include "frame/base_view.h"
#include "message/rich_rank.h"

namespace gb {

/// The seven-day sign-in, entry 3006 of the limited hub: a sign-in a day, and the highlight walks onto the
/// prize won. Its layout also holds the panel of the lucky wheel, which that screen shows instead.
class Act2SignView : public BaseView {
public:
    Act2SignView() : BaseView({.layer = view_show_type::UI}) {}

    void setData(const LimitedSignInReply& reply);
    void updateinfo(const LimitedSignInClaimReply& reply);

private:
    void init() override;
    void showState();
    void tick();

    std::vector<int32_t> gotGoods_;
    int awardSign_ = 0;
    int64_t leftTime_ = 0;
    int64_t dayLeft_ = 0;
    Timer timer_;
};

namespace _viewname {
inline constexpr ViewName<Act2SignView> ACT2SIGN{"ACT2SIGN", "acitve.Act2SignView"};
}

}  // namespace gb
