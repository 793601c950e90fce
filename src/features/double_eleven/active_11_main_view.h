#pragma once

#include "features/common/countdown.h"
#include "frame/base_view.h"
#include "message/double_eleven.h"

namespace gb {

class active_sign;
class active_chou;

/// The double-eleven page, page 19 of the main scene: recharge tiers, a seven-prize sign-in and a prize
/// wheel, each a tab while its switch (2001 to 2003) is on, under a countdown to the event's end.
class Active_11MianView : public BaseView {
public:
    Active_11MianView() : BaseView({.showtype = view_show_type::UI, .ShowAll = true}) {}

    void setData() {}
    void severRechage(const DoubleRechargeReply& reply);
    void updateSeverRechage(const DoubleRechargeClaimReply& reply);
    void serverSign(const DoubleSignReply& reply);
    void serverUpdateSign(const DoubleSignInReply& reply);
    void severChouCallBack(const DoubleWheelReply& reply);
    void updateChouInfo(const DoubleDrawReply& reply);

    /// Fresh copies of the templates of a tier row, the sign-in panel and the wheel panel.
    Owned<> getCloneRe_item() const;
    Owned<> getCloneSign() const;
    Owned<> getCloneChou() const;

    /// Back to the city.
    void onCloseSelfView() override;

private:
    void init() override;
    void addTab(int tag);
    void chooseTab(int tag);
    /// The countdown of the last information reply.
    void keepLeftTime(int64_t seconds);
    void rebuildRecharge();
    void showMiddle(Node& panel);

    /// The `leftTime` of the last information reply, in the head.
    Countdown countdown_;
    IntMap awardSigns_;
    /// The open tab: 1 recharge, 2 sign-in, 3 wheel.
    int tag_ = 0;
    std::vector<Weak<Button>> tabs_;
    /// The sign-in or wheel panel now shown.
    Weak<active_sign> sign_;
    Weak<active_chou> chou_;
};

namespace _viewname {
inline constexpr ViewName<Active_11MianView> DOUBLE{"DOUBLE", "acitve.Active_11MianView"};
}

}  // namespace gb
