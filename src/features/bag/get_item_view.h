#pragma once

#include "features/common/reward_pop_up.h"
#include "frame/base_view.h"

namespace gb {

/// Shows what the player has just received, twelve things at most. It changes nothing. Screens open it
/// through `showClaimedRewards`.
class GetItemView : public BaseView, public RewardPopUp {
public:
    GetItemView() : BaseView({.showtype = view_show_type::TOP}) {}

    void show(const std::vector<RewardEntry>& rewards, const RewardShowing& how) override;

private:
    void init() override;
    /// With `countInName`, cards and equipment get their amount after the name and no count badge.
    void setData(const std::vector<RewardEntry>& rewards, bool countInName);
    /// The draw-again button, which shows until it is hidden.
    void setButtonVisible(bool show);
    void setSureBtnTile(std::string_view caption);
    /// Congratulates in the title.
    void setTitleFont();
    void confirm();
    void drawAgain();

    bool firstCharge_ = false;
};

namespace _viewname {
inline constexpr ViewName<GetItemView> PACKGETITEM{"PACKGETITEM", RewardPopUp::path};
}

}  // namespace gb
