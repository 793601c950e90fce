#pragma once

#include "frame/base_view.h"
#include "frame/view_name.h"
#include "message/activity.h"
#include "message/recharge.h"

namespace gb {

struct FirstChargeTierRow;

/// The pop-up that offers the first recharge's reward and leads to the recharge page, or claims it.
class ActiveFirstTop : public BaseView {
public:
    ActiveFirstTop() : BaseView({.showtype = view_show_type::TOP}) {}

private:
    void init() override;
    void use();

    int state_ = 0;
};

/// The first recharge's page in the activity hub. The shop's proxy claims its reward.
class ActiveFirstView : public BaseView {
public:
    ActiveFirstView() : BaseView({.showtype = view_show_type::UI}) {}

    /// Reads the first recharge's state again.
    void setData();
    /// The reward in the pop-up, unless one is open already.
    void showgetView();

private:
    void init() override;
    void use();

    int state_ = 0;
};

/// The four first-recharge tiers, one a tab, each with its gifts and claim.
class FristRechargeUi : public BaseView {
public:
    FristRechargeUi() : BaseView({.showtype = view_show_type::UI, .ShowAll = true}) {}

    void setData(const FirstChargeOfferReply& reply);
    void updateInfo(const FirstChargeClaimReply& reply);

private:
    void init() override;
    void select(int tab);
    void claimTier();
    const FirstChargeTierRow* tier() const;
    bool isClaimed(int tier) const { return signMap_.contains(tier); }

    int czZs_ = 0;
    IntMap signMap_;
    int tab_ = 0;
};

namespace _viewname {
inline constexpr ViewName<ActiveFirstTop> FIRST_TOP_R{"FIRST_TOP_R", "acitve.ActiveFirstTop"};
inline constexpr ViewName<ActiveFirstView> FIRST_VIEW_R{"FIRST_VIEW_R", "acitve.ActiveFirstView"};
inline constexpr ViewName<FristRechargeUi> FIRST_CHARGE{"FIRST_CHARGE", "main.FristRechargeUi"};
}  // namespace _viewname

}  // namespace gb
