#pragma once

#include <algorithm>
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

/// Seconds from now until the next midnight.
inline int64_t untilMidnight() {
    return midnightOf(now()) + secondsADay - now();
}

/// A daily countdown as a reply carries it: never below 2 seconds, so that a client that asks again at
/// 0 finds the new day begun.
inline int64_t dailyCountdown() {
    constexpr int64_t shortest = 2;
    return std::max(untilMidnight(), shortest);
}

}  // namespace gb::dev
