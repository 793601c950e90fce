#pragma once

#include "conf/tower/tower.h"
#include "message/tower.h"

namespace gb {

/// The tower's share of `CopyCache`.
struct TowerFields {
    /// The last tower info, which battles, purchases and sweeps keep up to date.
    TowerReply towerData;
    /// A reset has been asked for, and the new difficulty has not been announced yet.
    bool resetFlag = false;
    /// The player does not want the courage dialog after a win.
    bool isPushInspire = false;

    /// The difficulty of the climb.
    int towerStarLvl() const { return tower::difficultyOf(towerData.currPass); }
    bool towerIsCleared() const { return getTowerGq(towerData.currPass) > tower::topFloor; }
};

}  // namespace gb
