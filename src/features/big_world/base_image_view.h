#pragma once

#include <vector>

#include "frame/base_view.h"
#include "message/types.h"

namespace gb {

/// Chooses the portrait that the own base shows on the map.
class DWorldRoleView : public BaseView {
public:
    DWorldRoleView()
        : BaseView({.showtype = view_show_type::TOP, .actionType = openWinAction::CENTER_TO_CENTER}) {}

    /// The portraits' states by head id: 1 and 2 usable, 3 not won.
    void setData(const IntMap& headImgs);
    /// After the base's image changed.
    void updateRole();

private:
    void init() override;
    void showRows();
    void select(int headId);
    void change();

    IntMap states_;
    int selected_ = 0;
};

namespace _viewname {
inline constexpr ViewName<DWorldRoleView> DWORLD_ROLE_MSG{"DWORLD_ROLE_MSG", "big_world.DWorldRoleView"};
}

}  // namespace gb
