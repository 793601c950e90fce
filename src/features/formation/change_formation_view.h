#pragma once

#include "conf/item_record.h"
#include "frame/base_view.h"

namespace gb {

/// The lineup on its grid of six places. A card is moved by dragging its figure.
class ChangeFormationView : public BaseView {
public:
    ChangeFormationView() : BaseView({.showtype = view_show_type::UI}) {}

    /// Rebuilds every place.
    void setData(const ItemList& cards);
    void onCloseSelfView() override;

private:
    void init() override;
    void updateWidget(int place, const ItemPtr& card);
    void updatePower();
    /// Whether every open seat is taken.
    bool isull() const;

    Node& widget(int place) const;
    Node& figure(int place) const;
    void drag(const Touch& touch);
    /// The place whose figure lies under the point, or 0.
    int placeAt(Vec2 point) const;
    /// The place onto which the dragged figure would drop, or 0.
    int dropTarget() const;
    void drop();
    void slide(int figureOf, int toPlace);

    /// By place.
    ItemsBySlot cards_;
    /// The place of the figure being dragged, or 0.
    int dragged_ = 0;
};

namespace _viewname {
inline constexpr ViewName<ChangeFormationView> CHANGE_FORMATION{"CHANGE_FORMATION",
                                                                "formation.ChangeFormationView"};
}

}  // namespace gb
