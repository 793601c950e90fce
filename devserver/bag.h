#pragma once

#include "devserver/role.h"

namespace gb::dev {

/// Uses up one double card of that item id that is in force. Returns what it multiplies by; 1 without one.
int takeDoubling(Role& role, int mId);

}  // namespace gb::dev
