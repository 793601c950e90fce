#pragma once

#include "conf/item_record.h"
#include "frame/base_view.h"

namespace gb {

/// Chooses the piece for one wear position.
class EquitmentListView : public BaseView {
public:
    EquitmentListView() : BaseView({.showtype = view_show_type::TOP}) {}

    void setData(int pos);

private:
    void init() override;
    void showList(bool sparesOnly);
    void onHasEquitmentCallBack(const ItemRecord& piece);

    int pos_ = 0;
    ItemList worn_;
    ItemList spare_;
};

/// Chooses the piece that refining consumes.
class EquitmentJhListView : public BaseView {
public:
    EquitmentJhListView() : BaseView({.showtype = view_show_type::TOP}) {}

    /// Lists the candidates of that quality in the order given. `chosen` may be null.
    void setData(ItemList candidates, int quality, const ItemPtr& chosen);

private:
    void onHasEquitmentCallBack(const ItemPtr& piece);
};

namespace _viewname {
inline constexpr ViewName<EquitmentListView> EQUIPMENT{"EQUIPMENT", "equipment.EquitmentListView"};
inline constexpr ViewName<EquitmentJhListView> SELECT_EQUIPMENT{"SELECT_EQUIPMENT",
                                                                "equipment.EquitmentJhListView"};
}  // namespace _viewname

}  // namespace gb
