#pragma once

#include "frame/base_view.h"
#include "message/monopoly.h"

namespace gb {

/// The dice board's ranking: ten places by score with what each wins, and the player's own.
class MonopolyRankView : public BaseView {
public:
    MonopolyRankView()
        : BaseView({.showtype = view_show_type::TOP,
                    .ShowAll = true,
                    .actionType = openWinAction::CLICK_TO_CENTER}) {}

    void setData(const MonopolyRankReply& reply);

private:
    void init() override;
    void initMyInfo(const MonopolyRanked& self);
    void initListView(std::vector<MonopolyRanked> places);
    void fillPlace(Node& row, const MonopolyRanked& place);
    void setItemAwards(Node& row, int place);

    std::vector<MonopolyRanked> places_;
};

/// The places by `rankId`, filled up to ten with places that nobody holds.
std::vector<MonopolyRanked> monoRankList(std::vector<MonopolyRanked> ranked);

namespace _viewname {
inline constexpr ViewName<MonopolyRankView> MONO_RANK_VIEW{"MONO_RANK_VIEW",
                                                           "acitve.active_monopoly.MonopolyRankView"};
}

}  // namespace gb
