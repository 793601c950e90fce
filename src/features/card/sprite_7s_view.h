#pragma once

#include "conf/item_record.h"
#include "frame/base_view.h"

namespace gb {

/// Ultimate evolution: a card in its final form becomes its successor.
class Sprite7sView : public BaseView {
public:
    Sprite7sView() : BaseView({.showtype = view_show_type::UI, .showHead = true}) {}

    void setData(const ItemRecord& card);
    void serverCallBack();

private:
    void init() override;
    void showTransformed();

    ItemRecord data_;
    /// The card as it will be.
    ItemRecord data2_;
};

namespace _viewname {
inline constexpr ViewName<Sprite7sView> SPRITE7SCAD{"SPRITE7SCAD", "promote.Sprite7sView"};
}

}  // namespace gb
