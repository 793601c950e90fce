#pragma once

#include <cstdint>

// What the red points of the city and of its tab bar show: a count, a plain dot, or nothing for 0.

namespace gb {

inline constexpr int plainDot = -1;

constexpr int dotIf(bool condition) {
    return condition ? plainDot : 0;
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
