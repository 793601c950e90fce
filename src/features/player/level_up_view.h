#pragma once

#include "cache/level_snapshot.h"
#include "frame/base_view.h"

namespace gb {

/// Celebrates a new level. A tap closes it once the number has dropped in.
class RoleLevelUpView : public BaseView {
public:
    RoleLevelUpView() : BaseView({.showtype = view_show_type::TOP}) {}

    void updateUi(const LevelSnapshot& snapshot);
    /// With the present counts on both sides.
    void updateUi() override;
    void onCloseSelfView() override;

private:
    void init() override;
    void dropLevelNumber(int level);

    bool numberStarted_ = false;
};

namespace _viewname {
inline constexpr ViewName<RoleLevelUpView> LEVEL_UP{"LEVEL_UP", "role.RoleLevelUpView"};
}

/// Shows the level-up that a battle has held back; closing it then leaves the battle. False when none is
/// held.
bool showHeldLevelUp();
/// The same outside a battle, as after a sweep: closing it leads nowhere.
void G_DelayRoleUp();

}  // namespace gb
