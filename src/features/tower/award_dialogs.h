#pragma once

#include "frame/base_view.h"
#include "message/tower.h"

namespace gb {

/// Offers a star award that has just been reached.
class TowerAwardAlert : public BaseView {
public:
    TowerAwardAlert() : BaseView({.showtype = view_show_type::UI, .ShowAll = true}) {}

    void setData(int index);
};

/// Sells more boxes after a star award: first one, then one or ten at a time.
class TowerBuyAlert : public BaseView {
public:
    TowerBuyAlert() : BaseView({.showtype = view_show_type::UI, .ShowAll = true}) {}

    void OpenBox(const TowerBoxOfferReply& offer);
    void nextAward(const TowerBoxReply& opened);

private:
    void init() override;
    void showPrices();
    void buy(int count);

    TowerBoxReply data_;
};

namespace _viewname {
inline constexpr ViewName<TowerAwardAlert> TOWER_AWARD_ALERT{"TOWER_AWARD_ALERT",
                                                             "climbtower.TowerAwardAlert"};
inline constexpr ViewName<TowerBuyAlert> TOWER_BUY_AWARD{"TOWER_BUY_AWARD", "climbtower.TowerBuyAlert"};
}  // namespace _viewname

}  // namespace gb
