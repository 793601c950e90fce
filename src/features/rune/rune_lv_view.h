#pragma once

#include "features/rune/rune_feed.h"
#include "frame/base_view.h"

namespace gb {

struct RuneFeedReply;

/// Feeds runes of the bag to a worn one, and previews what they would bring.
class RunelvView : public BaseView {
public:
    RunelvView() : BaseView({.showtype = view_show_type::UI, .showHead = true}) {}

    /// Shows the rune at a wear index, if there is one.
    void setSelectIndex(int index);
    void setSelectList(ItemList runes);
    void setServerCallBack(const RuneFeedReply& reply);

private:
    void init() override;
    void showRune(const ItemRecord& rune);
    void showPreview();
    void levelUp();
    void send();
    void floatGain(int levels);

    RuneFeed feed_;
};

/// The rune bag with a tick box a rune. It works on a copy of the choice, and hands it back on confirming.
class RuneDevourListView : public BaseView {
public:
    RuneDevourListView()
        : BaseView({.showtype = view_show_type::UI, .ShowAll = true, .showTopLayer = true}) {}

    void setData(RuneFeed feed);

private:
    void init() override;
    void fillRow(Node& row, const ItemPtr& rune);
    void check(const ItemPtr& rune);

    RuneFeed feed_;
};

namespace _viewname {
inline constexpr ViewName<RunelvView> RUNE_LV{"RUNE_LV", "rune.RunelvView"};
inline constexpr ViewName<RuneDevourListView> RUNE_LIST_TUNSHI{"RUNE_LIST_TUNSHI", "rune.RuneDevourListView"};
}  // namespace _viewname

}  // namespace gb
