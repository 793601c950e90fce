#pragma once

#include "frame/base_view.h"
#include "message/battle.h"
#include "message/cross.h"

namespace gb {

/// The badge picture of a ladder tier.
std::string tierBadge(int tier);
/// A power as the ladder writes it: above ten thousand, in ten thousands with one decimal.
std::string ladderPower(int64_t power);
/// A player of another server, "S3.凌霄"; the name alone while the server is not known.
std::string crossName(std::string_view server, std::string_view name);

/// The home of the cross-server competitions: the player's tier and points or the progress of a series,
/// the fights left, the match and its opponent, and the ways to the other cross-server screens.
class CrossMainView : public BaseView {
public:
    CrossMainView() : BaseView({.showtype = view_show_type::UI, .ShowAll = true}) {}

    /// Shows the model's ladder record; `first` when it came with the ladder's own reply, which alone
    /// tells of a series or the placement games.
    void setData(LadderReply& record, bool first = false);
    /// A fight result, after the model has taken it.
    void serverCallBack(CrossFightReply&& reply);
    void updateSh(int64_t amount);
    void updateBuyCount();
    void onCloseSelfView() override;

private:
    void init() override;
    void showOwnPanel();
    void showTierNotice(const struct CrossTierRow& tier);
    void showSeries();
    void showFights();
    /// The match button free, and no match sought.
    void showIdle();
    void resetOpponent();
    void match();
    void offerFights();
    void startScrolling();
    void stopScrolling();

    LadderReply* data_ = nullptr;
    bool flag_ = false;
    /// The record is asked for again after a reconnection.
    bool resuming_ = false;
    int maxCount_ = 0;
    bool isPipei_ = true;
    Timer counter_;
    std::vector<Weak<Node>> scrollers_;
};

/// Tells the player of a new tier. It takes no touch in its first two seconds.
class CrossTipsView : public BaseTipsView {
public:
    CrossTipsView() : BaseTipsView({.showtype = view_show_type::TOP}) {}

    struct Notice {
        std::string richtext;
        Callback<> sure;
        int dw = 0;
    };
    void setData(Notice notice);

private:
    Notice notice_;
};

namespace _viewname {
inline constexpr ViewName<CrossMainView> CROSS_WAR_MAIN{"CROSS_WAR_MAIN", "cross.CrossMainView"};
inline constexpr ViewName<CrossTipsView> CROSS_WIN_TIPS{"CROSS_WIN_TIPS", "cross.CrossTipsView"};
}  // namespace _viewname

}  // namespace gb
