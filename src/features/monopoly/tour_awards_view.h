#pragma once

#include "frame/base_view.h"
#include "message/monopoly.h"

namespace gb {

struct TourAwardRow;

/// The dice board's lap rewards: what ten lap counts earn, ready ones first and claimed ones last.
class TourAwardsView : public BaseView {
public:
    TourAwardsView()
        : BaseView({.showtype = view_show_type::OTHER,
                    .ShowAll = true,
                    .actionType = openWinAction::CLICK_TO_CENTER}) {}

    void setData(const MonopolyTourReply& reply);

private:
    /// 1 ready, 2 not yet earned, 0 claimed.
    struct Line {
        const TourAwardRow* row = nullptr;
        int state = 0;
    };

    void init() override;
    void initListView();
    void severCallBackAwards(const std::vector<RewardInfo>& items);
    void onClickEReceiveBtn(int id);
    void onBtnClose();

    std::vector<Line> lines_;
};

/// Ready rows, then those not earned yet, then claimed ones, each in id order; a row whose state is
/// neither 0 nor 1 is left out.
std::vector<std::pair<const TourAwardRow*, int>> tourAwardOrder(const std::vector<const TourAwardRow*>& rows,
                                                                const IntMap& awards);

namespace _viewname {
inline constexpr ViewName<TourAwardsView> TOURAWARDSVIEW{"TOURAWARDSVIEW",
                                                         "acitve.active_monopoly.TourAwardsView"};
}

}  // namespace gb
