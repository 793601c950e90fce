#pragma once

#include "features/common/countdown.h"
#include "frame/base_view.h"
#include "frame/view_name.h"
#include "message/activity.h"

namespace gb {

/// A gift that a recharge of the activity's amount unlocks, claimed once.
class UnlockGiftScreen : public BaseView {
public:
    virtual void setData(const HundredGiftReply& reply);
    virtual void update(const HundredGiftClaimReply& reply);

protected:
    UnlockGiftScreen() : BaseView({.showtype = view_show_type::UI}) {}
    /// The gift of the activity's row, touchable when there is one.
    void showGift(int actId);
    void bindButton();
    int actId_ = 0;

private:
    void setClaimed(bool claimed);

    /// Until the first reply, the button claims.
    bool recharge_ = false;
};

/// The main hub's edition, which has no countdown.
class Active_100_recharge : public UnlockGiftScreen {
private:
    void init() override;
};

/// The limited hub's two editions, which count the activity down in the hub's title.
class Active_100_recharge_1 : public UnlockGiftScreen {
public:
    /// Which edition it shows; the hub asks for its state itself.
    void send_116151(int actId);
    void setData(const HundredGiftReply& reply) override;
    void update(const HundredGiftClaimReply& reply) override;

private:
    void init() override;

    Countdown countdown_;
};

namespace _viewname {
inline constexpr ViewName<Active_100_recharge> ACTIVE100{"ACTIVE100", "acitve.Active_100_recharge"};
inline constexpr ViewName<Active_100_recharge_1> ACTIVE100_1{"ACTIVE100_1", "acitve.Active_100_recharge_1"};
}  // namespace _viewname

}  // namespace gb
