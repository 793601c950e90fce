#pragma once

#include "features/bag/item_picker.h"
#include "frame/base_view.h"
#include "frame/widgets/page_button.h"

namespace gb {

struct HousePageReply;

/// The warehouse. It holds only the pages that it has asked for, and asks for the next as its end comes into
/// sight.
class PackHouse : public BaseView {
public:
    PackHouse() : BaseView({.showtype = view_show_type::UI, .ShowAll = true}) {}

    /// `bagTab` is the tab of the bag to return to.
    void setData(int bagTab);
    void setSvrData(const HousePageReply& reply);
    /// Loads the current tab again from its first page.
    void refreshdata() { loadTab(tab_); }

    bool isOverFlow(int extra) const { return int64_t{houseSize_} + extra > capacity_; }
    /// Adds to the number of records held.
    void setHouseSize(int added);
    void onCloseSelfView() override;

private:
    void init() override;
    void loadTab(int tab);
    void requestNextPage();
    void setTaking(bool taking);
    void takeOut();

    PageButton tabs_;
    std::optional<ItemPicker> picker_;
    int tab_ = 1;
    int bagTab_ = 0;
    int capacity_ = 0;
    int houseSize_ = 0;
    int pagesReceived_ = 0;
    /// False while a page is on its way, and once an empty one has come.
    bool mayAskForMore_ = false;
};

/// Lists what the bag can put into the warehouse.
class PackHouseSave : public BaseView {
public:
    PackHouseSave() : BaseView({.showtype = view_show_type::UI, .ShowAll = true}) {}

    /// Takes a tab of the warehouse.
    void setData(int tab);
    /// The selection has been stored.
    void refreshdata();
    void onCloseSelfView() override;

private:
    void init() override;
    void store();

    std::optional<ItemPicker> picker_;
    int tab_ = 1;
    bool stored_ = false;
};

namespace _viewname {
inline constexpr ViewName<PackHouse> PACK_HOUSE{"PACK_HOUSE", "pack.PackHouse"};
inline constexpr ViewName<PackHouseSave> PACK_HOUSE_SAVE{"PACK_HOUSE_SAVE", "pack.PackHouseSave"};
}  // namespace _viewname

}  // namespace gb
