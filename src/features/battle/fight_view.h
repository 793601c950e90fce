#pragma once

#include "frame/base_view.h"

namespace gb {

/// The battle's HUD: the round, the opponent, speed and skip, the intro and the restraint banner.
class FightView : public BaseView {
public:
    FightView() : BaseView({.showtype = view_show_type::UI}) {}

    /// Sets the speed and the labels for the battle that starts.
    void initFightUI();
    void updateHuiHe(int round);
    /// Plays the mode's intro. At its end the battle starts, at the chosen speed.
    void fightBeganDh(const Callback<>& endCallFunc);
    /// Breaks the intro off.
    void jumpDh();
    /// Shows what restraint has added to a strike group's damage.
    void multiHit(int64_t total);
    void setSchedulerScale(float scale);

private:
    void init() override;
    void setFastBtn();
    void changeView();
    void onJumpClick();
    void onFastClick();
    void setSpeed(int index);
    void fillVersusPanels();
    void playVersus(Callback<> onEnd);

    /// From 1.
    int speedIndex_ = 1;
    /// The top speed has just been refused, so the next tap goes round to the first.
    bool fastBack_ = false;
};

namespace _viewname {
inline constexpr ViewName<FightView> FIGHT{"FIGHT", "fight.FightView"};
}

}  // namespace gb
