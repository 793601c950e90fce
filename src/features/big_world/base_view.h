#pragma once

#include <optional>

#include "conf/item_record.h"
#include "features/big_world/world_parts.h"
#include "frame/base_view.h"
#include "message/big_world.h"

namespace gb {

/// A base on the map. The own one offers its image, the squad and the vehicles; another player's is only
/// shown.
class DWorldPosView : public BaseView {
public:
    DWorldPosView()
        : BaseView({.showtype = view_show_type::TOP, .actionType = openWinAction::CENTER_TO_CENTER}) {}

    /// The own base, from the world record.
    void setData();
    /// Another player's.
    void setData2(const OtherBaseReply& reply);
    /// Redraws the vehicles; without ids those of the world record.
    void setPlan(std::optional<int> planId = std::nullopt, std::optional<int> sledId = std::nullopt);
    /// The own base's image, after it changed.
    void updateRole();
    /// The own base as last shown.
    const WorldGrid& getData() const { return shown_; }

private:
    void init() override;
    void showImage(int imgId);
    void showCell(int x, int y);
    /// The vehicle button: the dialog of the ticked vehicle.
    void onbtnAir();
    /// The squad button: the lineup, in place of this dialog.
    void onbtnTeam();
    /// The own tasks, out of the most at once.
    void setTaks();

    std::optional<VehiclePanels> vehicles_;
    WorldGrid shown_;
    bool own_ = true;
};

namespace _viewname {
inline constexpr ViewName<DWorldPosView> DWORLD_SELF{"DWORLD_SELF", "big_world.DWorldPosView"};
}

}  // namespace gb
