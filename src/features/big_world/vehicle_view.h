#pragma once

#include <vector>

#include "frame/base_view.h"

namespace gb {

struct MoneyPair;

/// Which vehicle the vehicle dialog shows.
struct VehicleShown {
    int planId = 0;
    /// The plane's, when a sled is shown; not read.
    int oldplanId = 0;
};

/// A vehicle's level beside the next one, and its upgrade.
class DWorldAirView : public BaseView {
public:
    DWorldAirView()
        : BaseView({.showtype = view_show_type::TOP, .actionType = openWinAction::CENTER_TO_CENTER}) {}

    void setData(const VehicleShown& shown);

private:
    void init() override;
    void showSide(std::string_view side, int vehicleId);
    void showPrice(const std::vector<MoneyPair>& price);
    void upgrade();

    int planId_ = 0;
    /// Once art 5 has been drawn, everything is drawn at its size.
    float scale_ = 1.1f;
};

namespace _viewname {
inline constexpr ViewName<DWorldAirView> DWORLD_AIR_MSG{"DWORLD_AIR_MSG", "big_world.DWorldAirView"};
}

}  // namespace gb
