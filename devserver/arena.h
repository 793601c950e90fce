#pragma once

#include "devserver/role.h"

namespace gb::dev {

/// The role's place on the arena's ladder, from 1.
int arenaRank(Role& role);

}  // namespace gb::dev
