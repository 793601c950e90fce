#pragma once

#include "cache/worn.h"
#include "frame/base_view.h"

namespace gb {

/// One piece of equipment: what strengthening and refining have made of it, and its suit.
class EquipmentMessageView : public BaseView {
public:
    EquipmentMessageView() : BaseView({.showtype = view_show_type::TOP}) {}

    /// The pieces to browse. It draws nothing.
    void setData(WornItems worn) { data_ = std::move(worn); }
    /// Shows the piece on that seat and part, if there is one.
    void selectUpdate(int seat, int part);
    void updatePanel(const ItemRecord& piece);
    /// Hides the arrows and the buttons.
    void setOnlySee();

private:
    void init() override;
    void browse(int direction);
    void showGrowth(std::string_view panel, int level, int cap, const PropertyMap& values);
    void addItemList();
    bool isSuitOnCard(int mId) const;
    void strengthen();
    void refine();

    WornItems data_;
    ItemRecord shown_;
};

namespace _viewname {
inline constexpr ViewName<EquipmentMessageView> EQUIPMENT_MESSAGE{"EQUIPMENT_MESSAGE",
                                                                  "equipment.EquipmentMessageView"};
}

}  // namespace gb
