#pragma once

#include "frame/base_view.h"

namespace gb {

/// Finds a rob target by the name typed.
class Dig_SearchView : public BaseView {
public:
    Dig_SearchView()
        : BaseView({.showtype = view_show_type::TOP, .actionType = openWinAction::CENTER_TO_CENTER}) {}

    void setData();

private:
    void init() override;
    void search();
};

namespace _viewname {
inline constexpr ViewName<Dig_SearchView> DIG_SEARCH{"DIG_SEARCH", "dig.Dig_SearchView"};
}

}  // namespace gb
