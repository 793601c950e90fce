#pragma once

#include "frame/base_view.h"

namespace gb {

/// The player's profile: level, title, guild, money, and when the three counters will be full.
class RoleView : public BaseView {
public:
    RoleView() : BaseView({.showtype = view_show_type::TOP}) {}

    void updateUi() override;
    void onCloseSelfView() override;

private:
    void init() override;
    void bindButtons();
    void hideWhatIsUnderReview();
    void showExperience();
    void showTitleAndGuild();
    void showCounters();
    void showFullTimes();
    void openSettings();
    void openGuideBook();
};

namespace _viewname {
inline constexpr ViewName<RoleView> ROLE{"ROLE", "role.RoleView"};
}

}  // namespace gb
