/*
 * Lets other rules ask whether a role has won a stage.
 */
#pragma once

#include "devserver/role.h"

namespace gb::dev {

bool hasCleared(Role& role, int stageId);

}  // namespace gb::dev
