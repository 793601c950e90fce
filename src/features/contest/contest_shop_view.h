#pragma once

#include "frame/base_view.h"
#include "frame/widgets/page_button.h"
#include "message/contest.h"

namespace gb {

struct LwdsShopItemRow;

/// The tournament's five shops, one per final placing, each selling its goods for badges at its own
/// discount; only the shop of the player's last placing sells to him, and each good once. The goods come
/// again on a countdown.
class Contest_shopView : public BaseView {
public:
    Contest_shopView() : BaseView({.showtype = view_show_type::UI, .ShowAll = true}) {}

    void setData(const ContestShopReply& reply);
    /// Dims the good's button, and shows the badges left.
    void buySuccess(int shopItemId);

private:
    void init() override;
    void addShops();
    bool selectShop(int shopId);
    void fillGood(Node& cell, size_t index);
    void buy(int shopItemId);
    void showBadges();
    void countDown();

    PageButton shops_;
    /// The shop of each tab.
    std::vector<int> shopIds_;
    std::optional<ContestShopReply> reply_;
    /// The shop's goods in the order of their rows' `sort`.
    std::vector<const LwdsShopItemRow*> goods_;
    std::string discount_;
    int shopId_ = 0;
    int refreshTime_ = 0;
    bool refreshed_ = false;
    Timer refresh_;
};

namespace _viewname {
inline constexpr ViewName<Contest_shopView> CONTEST_SHOP{"CONTEST_SHOP", "contest.Contest_shopView"};
}

}  // namespace gb
