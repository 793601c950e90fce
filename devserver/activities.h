#pragma once

#include <algorithm>
#include <cstdint>

#include "devserver/role.h"

namespace gb::dev {

/// Seconds until the activity closes for the role: 0 when it is closed.
int64_t activityTimeLeft(Role& role, int id);
inline bool activityOpen(Role& role, int id) {
    return activityTimeLeft(role, id) > 0;
}
/// The same as a reply's 32-bit countdown carries it.
inline int32_t activitySecondsLeft(Role& role, int id) {
    return int32_t(std::min<int64_t>(activityTimeLeft(role, id), INT32_MAX));
}
/// Opens the activity for that long, or closes it at 0.
void setActivityTime(Role& role, int id, int64_t seconds);

/// When the activity opened for the role; 0 for one that has always run.
int64_t activityStart(Role& role, int id);

/// Sets one activity's share of the limited activities' red-point counter, which adds them up.
void setLimitedWork(Role& role, int id, int count);

/// Diamonds recharged since the role began, which the update gifts, the egg and the praise ranks count.
int rechargedDiamonds(Role& role);

}  // namespace gb::dev
