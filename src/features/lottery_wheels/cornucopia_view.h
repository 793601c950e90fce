#pragma once

#include "features/common/countdown.h"
#include "frame/base_view.h"
#include "message/cornucopia.h"

namespace gb {

/// The treasure pot, entry 3015 of the limited hub: recharges open a short ladder of draws, each staking
/// diamonds that come back times the multiplier on which the needle stops.
class CornucopiaView : public BaseView {
public:
    CornucopiaView() : BaseView({.showtype = view_show_type::UI}) {}

    void setData(const CornucopiaReply& reply);
    void set516163(const CornucopiaDrawReply& reply);

private:
    void init() override;
    /// Applies the server's states of the ladder; gives the draws left.
    int applyStates(const std::vector<int32_t>& states);
    void showStep();
    void next();
    void spin(int rangeIndex, int diamond);
    int quota() const;
    int cost() const;

    /// From 1, into the ladder.
    int ladder_ = 1;
    bool drawable_ = false;
    bool idle_ = true;
    int best_ = 0;
    Countdown countdown_;
};

namespace _viewname {
inline constexpr ViewName<CornucopiaView> ACTIVITYCORNUCOPIA{"ACTIVITYCORNUCOPIA", "acitve.CornucopiaView"};
}

}  // namespace gb
