#pragma once

#include "frame/base_view.h"

namespace gb {

/// The player's VIP standing, and one page of privileges for each level.
class VipView : public BaseView {
public:
    VipView() : BaseView({.showtype = view_show_type::TOP}) {}

    void init() override;
    /// Fills the page of a level.
    void addPage(Node& page, int level);
    void turnPage(int by);
    void onBtnReflahCallBack();
};

/// Celebrates a new VIP level, until it is tapped.
class VipTipsView : public BaseView {
public:
    VipTipsView() : BaseView({.showtype = view_show_type::TOP}) {}

    void setData(int level);

private:
    void init() override;
    void dropDigit(char digit, float x);
};

namespace _viewname {
inline constexpr ViewName<VipView> VIP{"VIP", "vip.VipView"};
inline constexpr ViewName<VipTipsView> VIP_TIPS{"VIP_TIPS", "vip.VipTipsView"};
}  // namespace _viewname

/// Fills a <VipHeader> (views/vip_parts.xml) with the player's way to the next level.
void fillVipHeader(Node& header);

}  // namespace gb
