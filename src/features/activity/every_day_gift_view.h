#pragma once

#include "features/common/countdown.h"
#include "frame/base_view.h"
#include "message/activity.h"
#include "net/base_proxy.h"

namespace gb {

/// The daily gift's state and claim.
class EveryDayGiftProxy : public BaseProxy {
public:
    EveryDayGiftProxy();

    void sendMessage() { sendAndWait(DailyGiftRequest{}); }
    void sendBuyMessage() { sendAndWait(DailyGiftClaimRequest{}); }

private:
    void giftInfo(const DailyGiftReply& reply);
    void getRetuen(const DailyGiftClaimReply& reply);
};

/// One gift a day over the run of days; only today's can be claimed, once.
class EveryDayGiftView : public BaseView {
public:
    EveryDayGiftView() : BaseView({.showtype = view_show_type::UI}) {}

    void setData(const DailyGiftReply& reply);
    void setGetState(int lastAwardTime);

private:
    void init() override;
    void fillRow(Node& row, size_t index);
    void redraw();

    int sign_ = 0;
    /// Today's day of the run, from 1; 0 until the server has said.
    int today_ = 0;
    Countdown countdown_;
};

namespace _viewname {
inline constexpr ViewName<EveryDayGiftView> EVERYDAYGIFT{"EVERYDAYGIFT", "acitve.EveryDayGiftView"};
}

}  // namespace gb
