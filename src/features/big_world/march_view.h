#pragma once

#include <optional>

#include "conf/big_world/geometry.h"
#include "features/big_world/world_parts.h"
#include "frame/base_view.h"
#include "message/big_world.h"

namespace gb {

class DWorldMainView;

/// What a march without a fly charge leads to: a purchase, word that none is left today, or the VIP offer.
enum class ChargeOffer { buy, soldOut, recharge };
/// The player's own allowance of purchases a day is 0 at a level that grants none.
ChargeOffer chargeOffer(int ownAllowance, int topAllowance, int bought);

/// Sends the squad from the own base to a resource point or a field boss: the target, the travel time, the
/// fly charges, the squad and the power it marches with, and the vehicles. Without a charge left, it offers
/// to buy one.
class DWorldToWarView : public BaseView {
public:
    DWorldToWarView()
        : BaseView({.showtype = view_show_type::UI, .actionType = openWinAction::CENTER_TO_CENTER}) {}

    /// A march to a point. Closes at once while the map is not open.
    void setData(const WorldPoint& result);
    /// A march to a field boss.
    void setData2(const FieldBossReply& boss);
    /// Redraws the vehicles and the travel time after a vehicle changed.
    void setPlan();
    /// After a fly charge was bought.
    void updateFly();
    /// Draws the squad again, as the bag now has it.
    void setbattonwar();

private:
    void init() override;
    void fill(Cell target, std::string_view name);
    void setChooseSpeed();
    void setPower();
    void showCharges();
    void onBtnChangeCall();
    void toWar();
    void offerCharge() const;

    Weak<DWorldMainView> map_;
    std::optional<VehiclePanels> vehicles_;
    Cell target_;
    /// From the own base, in points.
    double distance_ = 0;
    int flyMax_ = 0;
    bool boss_ = false;
    int leftNum_ = 0;
    /// The point's guard.
    int64_t mubiaopower_ = 0;
    /// The squad's, as last shown.
    int64_t topower_ = 0;
};

namespace _viewname {
inline constexpr ViewName<DWorldToWarView> DWORLD_SELF_TOWAR{"DWORLD_SELF_TOWAR",
                                                             "big_world.DWorldToWarView"};
}

}  // namespace gb
