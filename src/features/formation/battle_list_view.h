#pragma once

#include "conf/item_record.h"
#include "frame/base_view.h"
#include "message/formation.h"

namespace gb {

/// Picks a card for a seat or a place of the lineup, or takes one off. It closes without waiting.
class BattleListView : public BaseView {
public:
    BattleListView() : BaseView({.showtype = view_show_type::TOP}) {}

    /// `type` is what a pick sends, and says whether `pos` is a seat or a place.
    void setData(int pos, LineupOp type);

private:
    void init() override;
    void showList();
    void fillRow(Node& row, const ItemPtr& card);
    void pick(const ItemRecord& card);

    int pos_ = 0;
    LineupOp type_ = LineupOp::putInSeat;
    ItemList shown_;
};

namespace _viewname {
inline constexpr ViewName<BattleListView> BATTLE_LIST{"BATTLE_LIST", "formation.BattleListView"};
}

}  // namespace gb
