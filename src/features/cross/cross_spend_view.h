#pragma once

#include "frame/base_view.h"

namespace gb {

/// Trades the draw machine's fragments for runes.
class CrossXinDuiView : public BaseView {
public:
    CrossXinDuiView() : BaseView({.showtype = view_show_type::TOP}) {}

    /// Shows the fragments of the machine's record.
    void setData();

private:
    void init() override;
};

/// Sells goods for cross coins.
class CrossSHshop : public BaseView {
public:
    CrossSHshop() : BaseView({.showtype = view_show_type::TOP}) {}

    void setData();
    /// Shows the cross coins of the purse; what it is given does not count.
    void updateSh(int64_t ignored = 0);
    void buySuccess(int id);

private:
    void init() override;

    /// By row id, the item that the row sells.
    std::map<int, int> items_;
};

namespace _viewname {
inline constexpr ViewName<CrossXinDuiView> CROSS_XIN_DUIHUAN{"CROSS_XIN_DUIHUAN", "cross.CrossXinDuiView"};
inline constexpr ViewName<CrossSHshop> CROSS_SHOP_SH{"CROSS_SHOP_SH", "cross.CrossSHshop"};
}  // namespace _viewname

}  // namespace gb
