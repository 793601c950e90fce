#pragma once

#include "features/fruit/fruit_dialogs.h"
#include "frame/widgets/page_button.h"
#include "message/fruit.h"

namespace gb {

/// The fruit tree of one battle slot: two pages of steps, each a row of holes.
class FruitPageView : public BaseView {
public:
    FruitPageView() : BaseView({.showtype = view_show_type::TIPS, .showHead = true}) {}

    /// Shows the first page of that battle slot's tree.
    void setFidx(int slot) { jumpBack(1, slot, 0); }
    void jumpBack(int page, int slot, float offset);
    void setData(const FruitPageReply& reply, int slot);
    void composeCallback(const FruitComposeReply& reply);

private:
    void init() override;
    void onPageButtonCallBack(int page);
    void showTree(int atk, int schedule, const IntMap& fruitMap);
    void showStep(Node& row, int step);
    void markTab(int page, int count);
    HoleState stateOf(const FruitRow& hole) const;
    void goCompose(const FruitRow& hole);

    PageButton tabs_;
    int slot_ = 1;
    int page_ = 1;
    /// By the table's ids.
    IntMap fruitMap_;
    /// Where the list is to stand when it is next built.
    float offset_ = 0;
};

namespace _viewname {
inline constexpr ViewName<FruitPageView> FRUIT_COMPOSE_PAGE{"FRUIT_COMPOSE_PAGE", "fruit.FruitPageView"};
}

}  // namespace gb
