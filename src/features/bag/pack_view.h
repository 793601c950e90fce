#pragma once

#include "conf/item_record.h"
#include "frame/base_view.h"
#include "frame/widgets/page_button.h"

namespace gb {

/// The bag: one tab for each kind of item, with what is new at the top.
class PackView : public BaseView {
public:
    PackView() : BaseView({.showtype = view_show_type::UI, .ShowAll = true}) {}

    enum Tab { propsTab = 1, equipmentTab, cardsTab, runesTab, materialsTab };

    /// Reads the stores again, without drawing.
    void setData();
    /// Shows the current tab again, where it is scrolled to.
    void updateUi() override { initAllPanle(pageindex_); }
    void initAllPanle(int tab);
    /// Reads the materials again.
    void initPageData();
    /// As if the tab were tapped.
    void selectpage(int tab) { tabs_.initClick(tab); }
    void onCloseSelfView() override;

private:
    void init() override;
    void onCloseHandler() override;
    void pressTab(int tab);
    void showBadges();
    void openAtlas();
    void openWarehouse();

    /// By `pack_type`; entry 0 is not used.
    std::array<ItemList, 6> lists_;
    PageButton tabs_;
    int pageindex_ = propsTab;
    int shownKind_ = 0;
    /// The marked records among the unworn equipment and runes.
    int newEquipment_ = 0;
    int newRunes_ = 0;
    /// Equipment and cards keep their marks until their tab has been looked at.
    bool equipClick_ = false;
    bool cardClick_ = false;
};

namespace _viewname {
inline constexpr ViewName<PackView> PACK{"PACK", "pack.PackView"};
}

}  // namespace gb
