#pragma once

#include "devserver/role.h"

namespace gb::dev {

/// The tournament's stage as the role sees it, one of `contest_stage`; the console's `contest` sets it.
int contestStage(Role& role);

}  // namespace gb::dev
