#pragma once

#include "frame/base_view.h"

namespace gb {

struct LwdsWinnerRow;

/// The champion chooses what a like pays on the next day of his reign that has no payout yet.
class Contest_WinnerSet : public BaseView {
public:
    Contest_WinnerSet() : BaseView({.showtype = view_show_type::TOP, .ShowAll = true}) {}

    /// With the type just saved, first shows what it brought into the bag.
    void setData(std::optional<int> zanType = {});

    /// The day that the next choice is for; 0 while the settings have not arrived.
    int setday() const { return setday_; }

private:
    void init() override;
    void choose(int type);

    /// The last day that has a payout, and that payout; 1 and 0 while none has.
    int day_ = 1;
    int status_ = 0;
    int setday_ = 0;
};

/// The second step: what the chosen payout costs, what a like then pays, and what the paid ones bring.
class Contest_WinnerSetSecView : public BaseView {
public:
    Contest_WinnerSetSecView() : BaseView({.showtype = view_show_type::TOP, .ShowAll = true}) {}

    void setData(int index, int setday);

private:
    void init() override;
    void onCloseHandler() override;
    void showGroup(std::string_view group, const LwdsWinnerRow* row);
    void confirm();

    int index_ = 0;
    int setday_ = 0;
};

/// Closes both steps, as a way to the recharge page or to the bag does.
void closeChampionSettings();

namespace _viewname {
inline constexpr ViewName<Contest_WinnerSet> CONTEST_WIN_SET{"CONTEST_WIN_SET", "contest.Contest_WinnerSet"};
inline constexpr ViewName<Contest_WinnerSetSecView> CONTEST_WIN_SET_SECOND{
    "CONTEST_WIN_SET_SECOND", "contest.Contest_WinnerSetSecView"};
}  // namespace _viewname

}  // namespace gb
