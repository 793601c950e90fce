#pragma once

#include "frame/base_view.h"
#include "frame/widgets/page_button.h"

namespace gb {

/// The atlas: every item of the game, whether the player has it or not.
class mapView : public BaseView {
public:
    mapView() : BaseView({.showtype = view_show_type::UI, .showHead = true}) {}

    /// The tabs are props, cards, equipment, runes and materials.
    void pageviewChange(int tab) { tabs_.initClick(tab); }

private:
    void init() override;
    void showTab(int tab);

    PageButton tabs_;
};

namespace _viewname {
inline constexpr ViewName<mapView> PACK_MAP{"PACK_MAP", "pack.mapView"};
}

}  // namespace gb
