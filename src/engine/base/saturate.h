#pragma once

#include <algorithm>
#include <climits>
#include <cstdint>

namespace gb {

/// For sums with a number from outside: stops at the ends of `int` instead of overflowing.
constexpr int saturatedSum(int a, int b) {
    return int(std::clamp<int64_t>(int64_t{a} + b, INT_MIN, INT_MAX));
}

}  // namespace gb
