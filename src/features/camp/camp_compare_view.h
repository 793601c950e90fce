#pragma once

#include "frame/base_view.h"
#include "message/camp.h"

namespace gb {

/// The members of both camps side by side, camp 1 on the left; further pages come as the lists scroll.
class CampCompareView : public BaseView {
public:
    CampCompareView() : BaseView({.showtype = view_show_type::TOP}) {}

    /// Reads the stored lists again.
    void setData();

private:
    void initData(int camp);
    void showList(int camp);

    /// The page last asked for, by camp; none before the first further page.
    std::optional<int> pages_[2];
    /// The row that asked for the last page, by camp.
    std::optional<size_t> askedAt_[2];
};

/// A duel just fought: both fighters, who won, the streaks and the pay, and the replay. It closes itself.
class CampOverView : public BaseView {
public:
    CampOverView() : BaseView({.showtype = view_show_type::TOP}) {}

    /// Seconds before it closes.
    static constexpr int closingCount = 5;

    void setData(const CampDuelPush& record);

private:
    void init() override;
    void changeTimes();
    void onbtnSeeWar();

    Id64 rid_;
    int count_ = closingCount;
    Weak<Node> stamp_;
    Weak<Node> flash_;
};

namespace _viewname {
inline constexpr ViewName<CampCompareView> CAMP_COMPARE{"CAMP_COMPARE", "camp.CampCompareView"};
inline constexpr ViewName<CampOverView> CAMP_OVER{"CAMP_OVER", "camp.CampOverView"};
}  // namespace _viewname

/// A power above ten thousand in tens of thousands, with one decimal.
std::string campPower(int power);

}  // namespace gb
