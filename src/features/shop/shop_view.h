#pragma once

#include "frame/base_view.h"
#include "frame/widgets/page_button.h"
#include "message/shop.h"

namespace gb {

/// The shop: the mysterious shop, the item shop, the VIP goods and the recharge page.
class ShopView : public BaseView {
public:
    ShopView() : BaseView({.showtype = view_show_type::UI}) {}

    enum Page { mysteryPage = 1, itemPage, vipPage, rechargePage };

    /// Taps a tab by code, unless its page is showing.
    void initClickPage(Page page);
    /// Shows the present page from the cache, keeping its place.
    void updateUi() override;
    /// Points at the tier of that many diamonds.
    void toConfGold(int64_t diamonds);
    /// A payment has been made.
    void updateChongzhi();
    void onCloseSelfView() override;

private:
    void init() override;
    bool onPageButtonCallBack(Page page);
    void initAllPanle(Page page);
    void showMysteryShop();
    void showGoods(ShopKind shop);
    void showRecharge();
    void initRecharge();
    void showFirstReward();
    void countDown();
    void pay(int yuan);
    void removePointer();

    PageButton tabs_;
    /// 0 while no page is shown.
    int packindex_ = 0;
    /// This screen has asked for its one automatic refresh.
    bool send_ = false;
    Weak<Node> pointer_;
};

namespace _viewname {
inline constexpr ViewName<ShopView> SHOP{"SHOP", "shop.ShopView"};
}

}  // namespace gb
