#pragma once

#include "frame/base_view.h"
#include "message/shop.h"

namespace gb {

struct IntegralGoodsRow;

/// The points shop, activity 1021: each good's price rises with every purchase, most up to a limit.
class JiFenShop : public BaseView {
public:
    JiFenShop() : BaseView({.showtype = view_show_type::UI}) {}

    /// Shows how many of each row have been bought.
    void setData(const IntegralCountsReply& reply);
    void buySuccess(const IntegralPurchaseReply& reply);
    void updateMoney();

private:
    void init() override;
    void showRow(size_t place, int bought);

    std::vector<const IntegralGoodsRow*> rows_;
    std::optional<IntegralCountsReply> counts_;
};

namespace _viewname {
inline constexpr ViewName<JiFenShop> ACTIVE_INTEGRAL{"ACTIVE_INTEGRAL", "acitve.JiFenShop"};
}

/// The price of the next purchase after `bought`, and how many are left, of a row.
int64_t integralPrice(const IntegralGoodsRow& row, int bought);
int64_t integralLeft(const IntegralGoodsRow& row, int bought);

}  // namespace gb
