#pragma once

#include "features/common/countdown.h"
#include "features/recharge/tier_list.h"
#include "frame/view_name.h"
#include "message/recharge_rewards.h"

namespace gb {

/// A tier list of the main hub, which counts the activity down in its own header and asks again at 0.
class MainTierScreen : public TierListScreen {
public:
    void getAwardSucc(const RechargeAwardReply& reply) { claimed(reply.index); }

protected:
    using TierListScreen::TierListScreen;
    /// The seconds that the reply gives, in the label of that name.
    void startCountdown(std::string_view label, int64_t seconds);
    virtual void ask() = 0;

private:
    Countdown countdown_;
};

/// The cumulative-recharge tiers.
class ChargeCountView : public MainTierScreen {
public:
    ChargeCountView();
    void setGiftInfo(const ChargeCountInfoReply& reply);

private:
    void init() override;
    void ask() override;
};

/// The single-recharge tiers.
class CrazyFeedBackView : public MainTierScreen {
public:
    CrazyFeedBackView();
    void setGiftInfo(const CrazyFeedBackInfoReply& reply);

private:
    void init() override;
    void ask() override;
};

/// The daily recharge gift, whose items the server chooses.
class ChargePerDayView : public BaseView {
public:
    ChargePerDayView() : BaseView({.showtype = view_show_type::UI}) {}

    void setGiftInfo(const ChargePerDayInfoReply& reply);
    void getAwardSucc(const RechargeAwardReply& reply);

private:
    void init() override;
    void setClaim(int isGet);

    Countdown countdown_;
};

namespace _viewname {
inline constexpr ViewName<ChargeCountView> CHARGECOUNT{"CHARGECOUNT", "acitve.ChargeCountView"};
inline constexpr ViewName<CrazyFeedBackView> CRAZYFEEDBACK{"CRAZYFEEDBACK", "acitve.CrazyFeedBackView"};
inline constexpr ViewName<ChargePerDayView> CHARGEPERDAY{"CHARGEPERDAY", "acitve.ChargePerDayView"};
}  // namespace _viewname

}  // namespace gb
