#pragma once

#include "frame/base_view.h"
#include "message/big_world.h"

namespace gb {

class DWorldMainView;

/// A point that the player does not hold: what it has left, who holds it, what robbing it would yield, the
/// spy request and the way to the march.
class DWorldMBView : public BaseView {
public:
    DWorldMBView()
        : BaseView({.showtype = view_show_type::TOP, .actionType = openWinAction::CENTER_TO_CENTER}) {}

    void setData(const CellInfoReply& reply);

private:
    void init() override;
    void showSpyCost();
    void go();

    CellInfoReply reply_;
    Weak<DWorldMainView> map_;
};

/// A point seen closer, after a spy request or as the player's own: what is left, how fast it is collected,
/// what its holder has collected, and the attack on it, or its abandonment.
class DWorldMsgView : public BaseView {
public:
    DWorldMsgView()
        : BaseView({.showtype = view_show_type::TOP, .actionType = openWinAction::CENTER_TO_CENTER}) {}

    /// `me` is 1 for the player's own point.
    void setData(int me, const WorldPoint& point);

private:
    void init() override;
    void act();

    WorldPoint point_;
    int me_ = 0;
};

namespace _viewname {
inline constexpr ViewName<DWorldMBView> DWORLD_MB_SOURE{"DWORLD_MB_SOURE", "big_world.DWorldMBView"};
inline constexpr ViewName<DWorldMsgView> DWORLD_MB_MSG{"DWORLD_MB_MSG", "big_world.DWorldMsgView"};
}  // namespace _viewname

}  // namespace gb
