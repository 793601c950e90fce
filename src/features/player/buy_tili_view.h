#pragma once

#include "conf/item_record.h"
#include "frame/base_view.h"

namespace gb {

/// Offers more stamina: from an item, else for diamonds, else by a higher VIP level. The adventure and
/// the arena use it to offer one of their tickets.
class BuyTiliView : public BaseView {
public:
    BuyTiliView() : BaseView({.showtype = view_show_type::GUIDE, .chatButton = ChatButton::leaves}) {}

    void chooseshow();
    void setUseMessage(const ItemRecord& ticket);

private:
    void init() override;
    void showBody(std::string_view name);
    void showGain(int mId, const std::string& what);
    void setAction(const std::string& caption, const Callback<>::Function& action);
    void offerUse(const ItemRecord& item, const std::string& caption);
    void offerPurchase();
    void offerRecharge();
};

namespace _viewname {
inline constexpr ViewName<BuyTiliView> ROLE_BUY_TILI{"ROLE_BUY_TILI", "role.BuyTiliView"};
}

}  // namespace gb
