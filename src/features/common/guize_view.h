#pragma once

#include "frame/base_view.h"

namespace gb {

/// Lists a feature's rules as numbered lines.
class GuizeView : public BaseView {
public:
    GuizeView() : BaseView({.showtype = view_show_type::TOP}) {}

    /// Takes the id of a row of the rules table.
    void showByName(int id);
};

namespace _viewname {
inline constexpr ViewName<GuizeView> GUIZE{"GUIZE", "tips.GuizeView"};
}

/// What a rules button does.
void showRules(int id);

}  // namespace gb
