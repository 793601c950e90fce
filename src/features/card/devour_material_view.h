#pragma once

#include "features/card/material.h"
#include "frame/base_view.h"

namespace gb {

/// Lists what may be consumed. An opener gives the present selection, then a mode, then `setData`.
class DevourMaterialListView : public BaseView {
public:
    DevourMaterialListView() : BaseView({.showtype = view_show_type::UI, .ShowAll = true}) {}

    void setSelectPetListData(Materials selection) { selection_ = std::move(selection); }
    /// Up to five are ticked. `chosen` gets them on the sure button, and none on the close button.
    void selectSeveral(int neededExp, Callback<const Materials&> chosen);
    /// One card is chosen, for an evolution step.
    void CardJingjie(Callback<const Materials&> chosen);
    /// The wording for composing.
    void setCompseDec();
    void setData(Materials candidates);
    void onCloseSelfView() override;

private:
    void init() override;
    /// Back to the growth screen, which has the head bar.
    void leave();
    void fillRow(Node& row, const Material& material);
    bool isSelected(const Material& material) const;
    void showSelection();

    void toggle(const Material& material);
    void select(const Material& material);
    /// Runs `sure` once the player has agreed to lose the card; a raised one is offered for rebirth instead.
    void confirmLoss(const ItemRecord& card, Callback<> sure);
    void finish(const Materials& chosen);

    Materials data_;
    Materials selection_;
    bool single_ = false;
    Callback<const Materials&> chosen_;
};

namespace _viewname {
inline constexpr ViewName<DevourMaterialListView> DEVOUR_MATERIAL{"DEVOUR_MATERIAL",
                                                                  "promote.DevourMaterialListView"};
}

}  // namespace gb
