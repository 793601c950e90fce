#pragma once

#include "features/common/countdown.h"
#include "frame/base_view.h"
#include "message/event_shops.h"
#include "net/base_proxy.h"

namespace gb {

class ListView;

/// The VIP shop's state and its one purchase a day.
class ActiveVipShopProxy : public BaseProxy {
public:
    ActiveVipShopProxy();

    void sendMessage() { sendAndWait(VipShopRequest{}); }
    void sendBuyMessage() { sendAndWait(VipShopBuyRequest{}); }

private:
    void onState(const VipShopReply& reply);
    void onBought(const VipShopBuyReply& reply);
};

/// The VIP shop, activity 1014: today's offer of the player's VIP level, and a preview of the other levels'.
class ActiveVipShopView : public BaseView {
public:
    ActiveVipShopView() : BaseView({.showtype = view_show_type::UI}) {}

    void setData(const VipShopReply& reply);
    void setBuyState(int buySign);

private:
    void init() override;
    void showVipPanel();
    void buildStrip();
    /// Brings the player's own level into sight.
    void scrollToOwn(ListView& strip, int own, int levels);
    void showOffer(int level);
    void chooseLevel(int level);

    int vipDay_ = 0;
    int buySign_ = 0;
    int shownLevel_ = 0;
    bool stripBuilt_ = false;
    /// Today's offer, asked again at its end.
    Countdown countdown_;
};

namespace _viewname {
inline constexpr ViewName<ActiveVipShopView> ACTIVEVIPSHOP{"ACTIVEVIPSHOP", "acitve.ActiveVipShopView"};
}

}  // namespace gb
