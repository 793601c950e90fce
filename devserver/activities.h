#pragma once

#include <cstdint>

#include "devserver/role.h"

namespace gb::dev {

/// Seconds until the activity closes for the role: 0 when it is closed.
int64_t activityTimeLeft(Role& role, int id);
inline bool activityOpen(Role& role, int id) {
    return activityTimeLeft(role, id) > 0;
}

}  // namespace gb::dev
