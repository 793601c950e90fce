#pragma once

#include "features/arena/athletics_compare_view.h"
#include "frame/base_view.h"
#include "frame/widgets/page_button.h"
#include "message/contest.h"

namespace gb {

/// A bet on the pair at the front of the ring: the side, one of three stakes in gold, and the bet once it is
/// placed; the two lineups can be compared from here.
class ContestCompareView : public BaseView, public CompareReceiver {
public:
    ContestCompareView() : BaseView({.showtype = view_show_type::UI, .ShowAll = true}) {}

    /// The two players of the pair; the lower seat stands on the left. Asks for the pair's bet.
    void setData(const ContestUser& first, const ContestUser& second);
    /// The stakes, and the bet if one is placed: until they come the dialog takes no bet.
    void updateinfo(const ContestBetInfoReply& reply);
    void comPareCalllBack(const CompareReply& reply) override;

    /// The seat of the player chosen to win; 0 while none is.
    int chosenIndex() const;
    /// 0 while no stake is chosen.
    int chosenStake() const { return atype_; }

private:
    enum class Side { none, left, right };

    void init() override;
    Node& sideNode(Side side) const;
    const ContestUser& player(Side side) const { return side == Side::left ? data_[0] : data_[1]; }
    void pickSide(Side side);
    bool pickStake(int stake);
    void showStakes(bool shown);
    void confirm();
    void compare();

    std::array<ContestUser, 2> data_;
    std::map<int, int> awards_;
    PageButton stakes_;
    Side side_ = Side::none;
    int atype_ = 0;
    int winIndex_ = 0;
};

namespace _viewname {
inline constexpr ViewName<ContestCompareView> CONTEST_COMPARE{"CONTEST_COMPARE",
                                                              "contest.ContestCompareView"};
}

}  // namespace gb
