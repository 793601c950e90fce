#pragma once

#include "features/arena/athletics_compare_view.h"
#include "frame/base_view.h"

namespace gb {

/// The champion's page: his figure and name, his likes, what a like pays today, and the ways to like him,
/// compare with him, list the champions, the shop and, for the champion, the payouts of the coming days.
class Contest_WinnerMain : public BaseView, public CompareReceiver {
public:
    Contest_WinnerMain() : BaseView({.showtype = view_show_type::UI, .ShowAll = true}) {}

    /// Draws the champion that the cache holds; without one, nothing.
    void setData();
    /// After a like: the celebration, then the button and the count of the reply.
    void updateinfo(const LikeReply& reply);
    /// The settings button's dot, while a day waits for its payout.
    void setRedPoint();
    void comPareCalllBack(const CompareReply& reply) override;
    /// Back to the city.
    void onCloseSelfView() override;

private:
    void init() override;
    void like();
    void compare();
    void showLikeButton(bool liked);

    /// What the like reward label showed before the like, for the toast.
    int shownReward_ = 0;
};

namespace _viewname {
inline constexpr ViewName<Contest_WinnerMain> CONTEST_WIN_MIAN{"CONTEST_WIN_MIAN",
                                                               "contest.Contest_WinnerMain"};
}

}  // namespace gb
