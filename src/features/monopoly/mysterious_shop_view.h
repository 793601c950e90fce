#pragma once

#include "frame/base_view.h"
#include "message/monopoly.h"

namespace gb {

struct ParadeShopRow;

/// The mysterious shop that a cell of the dice board opens: five goods, each a few times, for diamonds.
class MysteriousShopView : public BaseView {
public:
    MysteriousShopView()
        : BaseView({.showtype = view_show_type::TOP, .actionType = openWinAction::CLICK_TO_CENTER}) {}

    void setData(const MonopolyShopReply& reply);

private:
    void init() override;
    void initListView();
    void showScoreText(Label& text, int score);
    void onClickBuy(const ParadeShopRow& good);
    void buy(int id, int amount);
    void onBtnClose();

    std::vector<const ParadeShopRow*> offered_;
    bool buying_ = false;
};

namespace _viewname {
inline constexpr ViewName<MysteriousShopView> MYSTERIUOUSSHOP{"MYSTERIUOUSSHOP",
                                                              "acitve.active_monopoly.MysteriousShopView"};
}

}  // namespace gb
