#pragma once

#include <cstdint>
#include <limits>

// What the red points of the city and of its tab bar show: a count, a plain dot, or nothing below 1.

namespace gb {

/// A red point without a number. No count reaches it, so a count that falls below 0 shows nothing.
inline constexpr int plainDot = std::numeric_limits<int>::min();

constexpr int dotIf(bool condition) {
    return condition ? plainDot : 0;
}

/// A counter the server keeps for a badge that marks with a plain dot whatever it holds below 0, as when a
/// claim has taken it past 0 before the server sends it again.
constexpr int dotBelowZero(int counter) {
    return counter < 0 ? plainDot : counter;
}

/// Whether a decimal digit of `flags` is 1; index 0 is the units.
bool G_getRedPointAtIdx(int64_t flags, int index);
/// Whether the bag holds five untouched cards, or pieces of equipment, that the workshop would take.
bool G_IsCompose();

namespace red_point {

int bag();
int guild();
/// `inCashWindow`: the number-guessing game is paying out.
int giftEvents(bool inCashWindow);
int lineup();
int hub();
/// Of one tile of the hub.
int hubMode(int mode);
int activities();

}  // namespace red_point

}  // namespace gb
