#pragma once

#include "devserver/battle/simulator.h"

namespace gb {

/// A battle of `size` a side, whose kinds and strengths follow from the seed.
FightReport seededBattle(uint64_t seed, int size);

}  // namespace gb
