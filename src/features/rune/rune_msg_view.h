#pragma once

#include "conf/item_record.h"
#include "frame/base_view.h"

namespace gb {

/// One rune with its figures and its suit. For worn runes it steps through the lineup's, and acts on them.
class RuneMsgView : public BaseView {
public:
    RuneMsgView() : BaseView({.showtype = view_show_type::TOP}) {}

    /// Shows the rune at a wear index, if there is one.
    void setSelectIndex(int index);
    /// After a change: shows the same place again, or the rune before it. Closes when none is worn.
    void setCurSelect();
    void updateinfo(const ItemRecord& rune, bool viewOnly = false);

private:
    void init() override;
    void showSuit(int suitId, const ItemsBySlot& wornBeside);

    /// The wear index of the rune that is shown; 0 in a plain display.
    int index_ = 0;
};

/// The runes that can go into one slot.
class RuneListView : public BaseView {
public:
    RuneListView() : BaseView({.showtype = view_show_type::TOP}) {}

    void setWearpos(int index) { pos_ = index; }

private:
    void init() override;
    void showPage(bool bagOnly);
    void fillRow(Node& row, const ItemRecord& rune);
    void onHasEquitmentCallBack(int bagIndex);

    int pos_ = 0;
};

/// The sums of the stats of one seat's runes, and how runes work.
class RuneProView : public BaseView {
public:
    RuneProView() : BaseView({.showtype = view_show_type::TOP}) {}

    void setData(const ItemsBySlot& runes);

private:
    void init() override;
};

namespace _viewname {
inline constexpr ViewName<RuneMsgView> RUNE_MSG{"RUNE_MSG", "rune.RuneMsgView"};
inline constexpr ViewName<RuneListView> RUNE_LIST_VIEW{"RUNE_LIST_VIEW", "rune.RuneListView"};
inline constexpr ViewName<RuneProView> RUNE_PRO_MSG{"RUNE_PRO_MSG", "rune.RuneProView"};
}  // namespace _viewname

}  // namespace gb
