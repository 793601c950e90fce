#pragma once

#include "frame/base_view.h"
#include "message/tower.h"

namespace gb {

/// Asks whether to sweep the tower, and how many boxes to buy at each star award on the way.
class SweepTipsView : public BaseView {
public:
    SweepTipsView() : BaseView({.showtype = view_show_type::TOP}) {}

    void setData(int limitId, int currPass, int stars);

private:
    void init() override;
    int64_t priceOf(int boxes) const;
    int getMaxCount() const;
    void raise(int step);
    void setCount(int count);
    void confirm();

    int difficulty_ = 1;
    /// The star awards on the way.
    int times_ = 0;
    int count_ = 0;
};

/// Confirms the diamonds that a sweep's boxes cost.
class STipsView : public BaseTipsView {
public:
    STipsView() : BaseTipsView({.showtype = view_show_type::TOP}) {}

    void setData(int times, int64_t money, const Callback<>& sure);
};

/// What a sweep has brought.
class SweeqAwardView : public BaseView {
public:
    SweeqAwardView() : BaseView({.showtype = view_show_type::TOP}) {}

    /// Shows each item once, with the sum of its drops.
    void setData(const TowerSweepReply& sweep, int floorReached);
};

namespace _viewname {
inline constexpr ViewName<SweepTipsView> SWEEP_TIPS_VIEW{"SWEEP_TIPS_VIEW", "climbtower.SweepTipsView"};
inline constexpr ViewName<STipsView> S_TIPS_VIEW{"S_TIPS_VIEW", "climbtower.STipsView"};
inline constexpr ViewName<SweeqAwardView> SWEEQ_AWARD_VIEW{"SWEEQ_AWARD_VIEW", "climbtower.SweeqAwardView"};
}  // namespace _viewname

}  // namespace gb
