#pragma once

#include "conf/constants.h"
#include "engine/base/callback.h"
#include "engine/scene/scheduler.h"

namespace gb {

/// The properties of something that comes back by itself, one point an interval.
struct Counter {
    property_index::Id count;
    property_index::Id maximum;
    property_index::Id countdown;
    property_index::Id interval;
};

namespace counters {
using enum property_index::Id;
inline constexpr Counter stamina{TILI, MAX_TILI, TILI_TIMES, TILI_TIMES_RESET};
inline constexpr Counter adventureTickets{ADVENT_COUNT, ADVENT_MAXCOUNT, ADVENT_TIMES, ADVENT_TIMES_RESET};
inline constexpr Counter arenaTries{ATHLETICS_COUT, ATHLETICS_MAX, ATHLETICS_TIMES_LAST,
                                    ATHLETICS_TIMES_RESET};
}  // namespace counters

/// Keeps the client's copy of every clock and countdown moving between two words from the server.
/// It sends nothing and calls no screen: screens read the values when they refresh.
class OneSecondTick : public Owner {
public:
    /// Starting it again changes nothing.
    void start();
    void stop();

    /// Counts the whole seconds since its last run, and moves everything by them.
    void G_onesecond();

private:
    int64_t countSeconds();

    Timer g_timer_id;
    /// The device's time at the last run that counted; 0 before the first.
    int64_t g_timer_com = 0;
};

OneSecondTick& oneSecondTick();

}  // namespace gb
