#pragma once

#include <cstdint>

#include "engine/base/clock.h"

namespace gb::dev {

/// The stand-in's present moment, which the console's `clock` moves.
inline int64_t now() {
    return wallClock().now();
}

/// The first second of the day that holds the time.
inline int64_t midnightOf(int64_t time) {
    Date date = wallClock().toDate(time);
    date.hour = date.minute = date.second = 0;
    return wallClock().toTime(date);
}

}  // namespace gb::dev
