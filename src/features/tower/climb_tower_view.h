#pragma once

#include "frame/base_view.h"
#include "message/tower.h"

namespace gb {

/// "一星难度" and so on.
std::string towerDifficultyName(int difficulty);

/// The tower's main page: the climb so far, and the three opponents of the floor.
class ClimbTowerView : public BaseView {
public:
    ClimbTowerView() : BaseView({.showtype = view_show_type::UI, .ShowAll = true, .viewSave = true}) {}

    void rTowerInfo(const TowerReply& record);
    /// Applies the battle that the fight cache holds.
    void updateTower(bool won);
    void rTowerYq(const CourageReply& reply);
    /// Applies a sweep, and shows what it gave.
    void OpenBox(const TowerSweepReply& reply);
    void rTowerWipeUpdata(const FloorSweepReply& reply);
    void onCloseSelfView() override;

private:
    void init() override;
    void showFigures();
    void showOpponents();
    void showNotices();
    CheckBox& skipBox() const { return child<CheckBox>("CheckBox"); }
    void skipChanged(bool ticked);
    void fight(int opponent);
    void sweepTapped();
};

namespace _viewname {
inline constexpr ViewName<ClimbTowerView> CLIMB_TOWER{"CLIMB_TOWER", "climbtower.ClimbTowerView"};
}

}  // namespace gb
