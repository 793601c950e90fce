#pragma once

#include "features/cross/bracket_page.h"
#include "features/cross/champion_views.h"

namespace gb {

/// The second contest: its bracket, the phase by the state and the day, and the way to its groups or, once
/// they are fought, to their videos.
class Cross2MainView : public BracketPage<SecondContestReply> {
public:
    Cross2MainView() : BracketPage({.showtype = view_show_type::UI, .ShowAll = true}) {}
    /// What the groups button leads to.
    enum class Mode { groups = 1, videos = 2 };

    /// From the record's state and day.
    void setBuyState();
    /// The player has a group.
    bool checkMyself() const { return data_ && data_->arrId > 0; }
    /// Back to the hub, closing every screen over it.
    void onCloseSelfView() override;

private:
    void init() override;
    void resetLabels() override;
    std::string phaseText(const SecondContestReply& record) const override;
    void askAgain() override;
    void openGames(const std::vector<Finalist>& pair, int stage) override;
    void openBet(const std::vector<Finalist>& pair) override;
    int championHead() const override;
    void showGroupsOrVideos();

    Mode mode_ = Mode::groups;
};

/// Pays respect to the second contest's champion, once a day.
class Cross2MoBaiView : public WorshipView {
public:
    void setData(const SecondWorshipInfoReply& reply);
    void setserverData(const SecondWorshipReply& reply);

private:
    void init() override;

    SecondWorshipInfoReply data_;
};

/// What each final place of the second contest pays.
class Cross2RewardView : public BaseView {
public:
    Cross2RewardView() : BaseView({.showtype = view_show_type::UI, .ShowAll = true}) {}

private:
    void init() override;
};

namespace _viewname {
inline constexpr ViewName<Cross2MainView> CROSS_2_MIAN{"CROSS_2_MIAN", "cross.Cross2MainView"};
inline constexpr ViewName<Cross2MoBaiView> CROSS_2_WINNER{"CROSS_2_WINNER", "cross.Cross2MoBaiView"};
inline constexpr ViewName<Cross2RewardView> CROSS_2_REWARD{"CROSS_2_REWARD", "cross.Cross2RewardView"};
}  // namespace _viewname

}  // namespace gb
