#pragma once

#include "devserver/battle/simulator.h"

namespace gb {

/// A battle of `size` a side, whose kinds and strengths follow from the seed.
FightReport seededBattle(uint64_t seed, int size);

/// A fire beast against a whale, settled by one blow: the own side wins when the grade `start` is above 0.
FightReport duel(int start);

}  // namespace gb
