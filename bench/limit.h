#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace gb::bench {

/// What the benchmarks of this run have measured, by their names.
class Figures {
public:
    virtual ~Figures() = default;
    virtual double milliseconds(const std::string& benchmark) const = 0;
    virtual double counter(const std::string& benchmark, const std::string& name) const = 0;
};

/// A bound that `./check --bench` holds a figure to. Declare one beside its benchmarks.
struct Limit {
    enum class Bound { atMost, atLeast };

    Limit(std::string what, Bound bound, double value, std::function<double(const Figures&)> figure);

    static Limit time(const std::string& benchmark, double milliseconds);
    static Limit ratio(const std::string& benchmark, const std::string& yardstick, double most);
    static Limit counter(const std::string& benchmark, const std::string& name, double most);

    std::string what;
    Bound bound;
    double value;
    std::function<double(const Figures&)> figure;
};

/// How often `operator new` has been called on this thread.
int64_t allocations();

}  // namespace gb::bench
