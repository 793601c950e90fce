#pragma once

#include "features/activity/hub.h"
#include "features/common/activity_parts.h"

namespace gb {

/// The limited activity hub, page 20: the limited-time activities as icons, and over the chosen one's
/// screen a title bar that the screen writes its title, its countdown and its diamonds into.
class RichRankEntryView : public ActivityHub, public LimitedTitleBar {
public:
    /// Fills the hub once; without a jump, opens the first entry.
    void setSwitch(const ActivitySwitchReply& reply, bool isJump);

    void updateData(std::string_view time, std::optional<std::string_view> diamonds) override;
    void updateTitleData(std::optional<std::string_view> title) override;
    void setShowTitleFont() override;
    void setClosebtn(bool shown) override;
    /// Back to the city.
    void onCloseSelfView() override;

private:
    void init() override;
    std::vector<ActiveRow> chooseRows() const override;
    Node* addEntry(const ActiveRow& row) override;
    void showSelection(const Entry& chosen) override;
    void openScreen(int id) override;
    void notListed(int id) override;
};

namespace _viewname {
inline constexpr ViewName<RichRankEntryView> RANKENTY{"RANKENTY", "acitve.RichRankEntryView"};
}

/// The limited-time notices, the limited hub's own screen.
class ActivityTimeView : public BaseView {
public:
    ActivityTimeView() : BaseView({.showtype = view_show_type::UI}) {}

    void setData();
};

namespace _viewname {
inline constexpr ViewName<ActivityTimeView> ACTIVITYTIME{"ACTIVITYTIME", "acitve.ActivityTimeView"};
}

/// The period of the notices: from the start of row 3013 to its end, in the device's time.
std::string noticePeriod(const ActiveRow& row);

}  // namespace gb
