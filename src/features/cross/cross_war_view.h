#pragma once

#include "features/cross/bracket_page.h"
#include "features/cross/champion_views.h"

namespace gb {

/// The king's war: its bracket, and the phase by the state alone.
class CrossWinwarView : public BracketPage<KingsWarReply> {
public:
    CrossWinwarView() : BracketPage({.showtype = view_show_type::UI}) {}
    void onCloseSelfView() override { closeSelfView(); }

private:
    void init() override;
    void resetLabels() override;
    std::string phaseText(const KingsWarReply& record) const override;
    void askAgain() override;
    void openGames(const std::vector<Finalist>& pair, int stage) override;
    void openBet(const std::vector<Finalist>& pair) override;
    int championHead() const override;
};

/// Pays respect to the king's war's champion, once a day.
class CrossMoBaiView : public WorshipView {
public:
    void setData(const KingsWorshipInfoReply& reply);
    void setserverData(const KingsWorshipReply& reply);

private:
    void init() override;

    KingsWorshipInfoReply data_;
};

/// What each final place of the king's war pays.
class CrossRewardView : public BaseView {
public:
    CrossRewardView() : BaseView({.showtype = view_show_type::UI, .ShowAll = true}) {}

    void setData();

private:
    void init() override;
};

namespace _viewname {
inline constexpr ViewName<CrossWinwarView> CROSS_WIN_WAR{"CROSS_WIN_WAR", "cross.CrossWinwarView"};
inline constexpr ViewName<CrossMoBaiView> CROSS_WIN_MOBAO{"CROSS_WIN_MOBAO", "cross.CrossMoBaiView"};
inline constexpr ViewName<CrossRewardView> CROSS_WIN_REWARD{"CROSS_WIN_REWARD", "cross.CrossRewardView"};
}  // namespace _viewname

}  // namespace gb
