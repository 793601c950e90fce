#pragma once

#include "features/activity/hub.h"

namespace gb {

/// The main activity hub, page 6: an entry with its badge for each open activity, and the chosen
/// one's screen beside them.
class ActiveView : public ActivityHub {
public:
    /// Fills the hub once from the switch reply.
    void setSwitch(const ActivitySwitchReply& reply);
    /// Sets every entry's badge from the player's counters.
    void setRedPoint();

private:
    void init() override;
    std::vector<ActiveRow> chooseRows() const override;
    Node* addEntry(const ActiveRow& row) override;
    void showSelection(const Entry& chosen) override;
    void openScreen(int id) override;
};

namespace _viewname {
inline constexpr ViewName<ActiveView> ACTIVITY{"ACTIVITY", "acitve.ActiveView"};
}

/// The badge of a main-hub entry: a number, 0 for none, below 0 a dot; empty for an id without one.
std::optional<int> activityBadge(int id);

}  // namespace gb
