/*
 * Draws numbers by stepping one 64-bit state and mixing its bits.
 */
#include "engine/base/random.h"

#include "engine/base/current.h"

namespace gb {

// SplitMix64.
uint64_t Random::next() {
    uint64_t bits = state_ += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

int Random::between(int low, int high) {
    if (high <= low) return low;
    // Widened first, because the full `int` range holds 2^32 values. From -3 to 3 the count is 7,
    // and the remainders 0 to 6 land on -3 to 3.
    const auto count = static_cast<uint64_t>(int64_t{high} - low + 1);
    return static_cast<int>(low + static_cast<int64_t>(next() % count));
}

double Random::real(double low, double high) {
    return low + (high - low) * static_cast<double>(next() >> 11) * 0x1p-53;
}

Random& rng() {
    return Current<Random>::get();
}

}  // namespace gb
