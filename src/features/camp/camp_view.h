#pragma once

#include "frame/base_view.h"
#include "message/camp.h"

namespace gb {

/// Before the battle, or for a player without a camp: the countdown to the start, the longest streaks and
/// the way to join.
class CampView : public BaseView {
public:
    // Over the dungeon hub, which stays open below it.
    CampView() : BaseView({.showtype = view_show_type::TOP, .ShowAll = true}) {}

    /// Takes the stored record, and counts a second off at once.
    void setData();

private:
    void init() override;
    void changeTimes();
    void onbtnCanzhan();
};

/// Tells a player who has just joined which camp is his.
class CampTips : public BaseView {
public:
    CampTips() : BaseView({.showtype = view_show_type::TOP}) {}

    void setData(const CampJoinReply& reply);

private:
    void init() override;
    void onBtnSureCallBack();
};

namespace _viewname {
inline constexpr ViewName<CampView> CAMP_FIRSTR{"CAMP_FIRSTR", "camp.CampView"};
inline constexpr ViewName<CampTips> CAMP_SECOND{"CAMP_SECOND", "camp.CampTips"};
}  // namespace _viewname

/// Takes a second off the battle's time left; it goes on below 0.
void countDown(CampInfoReply& record);
/// The time left, as hours, minutes and seconds.
std::string campClock(int seconds);
/// The rules of the camp battle.
inline constexpr int campRules = 14;

}  // namespace gb
