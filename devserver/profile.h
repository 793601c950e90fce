#pragma once

#include "devserver/role.h"

namespace gb::dev {

/// Whether the role has won that portrait, a row of the head table.
bool ownsPortrait(Role& role, int portrait);

}  // namespace gb::dev
