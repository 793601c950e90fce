#pragma once

#include <vector>

#include "conf/activity/active.h"
#include "features/common/countdown.h"
#include "frame/base_view.h"
#include "message/consume_gift.h"
#include "net/base_proxy.h"

namespace gb {

/// The daily spend gifts' state and claims.
class ConsumeGiftProxy : public BaseProxy {
public:
    ConsumeGiftProxy();

    void sendMessage() { sendAndWait(ConsumeGiftRequest{}); }
    /// The tier's id less one.
    void sendBuyMessage(int gotType) { sendAndWait(ConsumeGiftClaimRequest{gotType}); }

private:
    void onState(const ConsumeGiftReply& reply);
    void onClaimed(const ConsumeGiftClaimReply& reply);
};

/// The tiers of diamonds spent today, each claimable once a day, unclaimed ones first. Both hubs show
/// it; in the limited one the hub's title bar carries the countdown.
class ConsumeGiftView : public BaseView {
public:
    ConsumeGiftView() : BaseView({.showtype = view_show_type::UI}) {}

    void setData(const ConsumeGiftReply& reply);
    void setGetState(const ConsumeGiftClaimReply& reply);
    void hideTitle();

private:
    void init() override;
    void fillRow(Node& row, size_t index);
    void showTime(int64_t seconds);

    std::vector<const QuotaGiftRow*> tiers_;
    IntMap awardSigns_;
    /// Today's end, when the server is asked for the next day.
    Countdown countdown_;
};

namespace _viewname {
inline constexpr ViewName<ConsumeGiftView> CONSUMEGIFT{"CONSUMEGIFT", "acitve.ConsumeGiftView"};
}

}  // namespace gb
