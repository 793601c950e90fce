#pragma once

#include "cache/workshop.h"
#include "conf/equipment/compose.h"
#include "frame/base_view.h"
#include "frame/widgets/page_button.h"
#include "message/records.h"

namespace gb {

class ItemCell;

/// The workshop: five slots around a middle one, which compose, break down (star-down) or cast crystals.
class ComposeView : public BaseView {
public:
    ComposeView() : BaseView({.showtype = view_show_type::UI, .showHead = true}) {}

    enum Page { composePage = 1, starDownPage, castingPage };

    /// As if the tab were tapped.
    void pagebtninit(int page) { tabs_.initClick(page); }
    /// Draws the page afresh, after a rebirth has changed the bag.
    void setSeverData() { setData(page_); }
    /// Shows the product of a composing or a casting, which lies in that slot of the bag.
    void updateData(int index);
    /// Shows the yield of a star-down.
    void lowCallBack(const std::vector<RewardInfo>& awards);
    /// The candidate list's answer.
    void chooseCallback(const ItemPtr& item);
    void onCloseSelfView() override;

private:
    /// Of one kind of item.
    struct Stock {
        ItemsByQuality candidates;
        ItemsByQuality autoGroups;
        /// The quality of the group that the auto button used last.
        int cursor = 0;
    };

    void init() override;
    void setData(int page);
    void showPageParts();
    void clearSlots();
    void showCost(std::string_view icon, int cost);
    ItemCell& slotCell(size_t slot) const;
    /// The first record placed, which settles the kind and the quality of the others; null while none is.
    ItemPtr lead() const;
    ItemList placed() const;

    void tapSlot(size_t slot);
    void tapMiddle();
    void openCandidates();
    void filldata(size_t slot, const ItemPtr& item);
    void previewStarDown(const ItemPtr& item);
    void autoFill(int kind);
    void autoFillCrystals();

    void compose();
    void starDown();
    void cast();

    PageButton tabs_;
    int page_ = composePage;
    /// By `pack_type`.
    std::map<int, Stock> stocks_;
    std::array<ItemPtr, composeSetSize> slots_;
    /// The slot whose tap opened the candidate list.
    size_t gid_ = 0;
    /// What a star-down would break down.
    ItemPtr usedata_;
};

namespace _viewname {
inline constexpr ViewName<ComposeView> COMPOSE{"COMPOSE", "compose.ComposeView"};
}

}  // namespace gb
