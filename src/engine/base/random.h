#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace gb {

/// A small generator whose sequence depends on the seed alone, on every platform.
class Random {
public:
    explicit Random(uint64_t seed) : state_(seed) {}

    uint64_t next();
    /// From `low` to `high`, both included; `low` when the range is empty.
    int between(int low, int high);
    /// From `low` up to, but not including, `high`.
    double real(double low = 0, double high = 1);
    bool chance(double probability) { return real() < probability; }

    /// One element of a container that is not empty.
    template <class Container>
    auto& pick(Container& items) {
        return *std::next(std::begin(items), between(0, static_cast<int>(std::size(items)) - 1));
    }

    template <class Container>
    void shuffle(Container& items) {
        for (int i = static_cast<int>(std::size(items)) - 1; i > 0; --i)
            std::swap(items[i], items[between(0, i)]);
    }

private:
    uint64_t state_;
};

Random& rng();

}  // namespace gb
