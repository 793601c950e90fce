/*
 * Runs the registered benchmarks and judges their figures against the limits declared beside them.
 * Each `Limit` enters itself in a shared list as it is constructed, before `main` begins. The
 * collector then keeps one run per benchmark, and once all have finished every limit computes its
 * figure from those runs. The replaced `operator new` feeds the count that `allocations` returns.
 */
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <cstdlib>
#include <map>
#include <vector>

#include "limit.h"

namespace gb::bench {
namespace {

// One count per thread, so allocations on other threads do not disturb a measurement.
thread_local int64_t allocationCount = 0;

// The list is created on first use because limits in other source files register during static
// initialisation, whose order between files is not fixed.
std::vector<Limit>& limits() {
    static std::vector<Limit> all;
    return all;
}

/// Keeps the fastest repetition of each benchmark: whatever else the machine does can only slow one down.
class Collector : public benchmark::ConsoleReporter, public Figures {
public:
    // Does not call the base class, so its table of runs is not printed. Aggregates such as mean
    // and median are skipped, as are runs that failed; a benchmark with nothing but failures has
    // no entry.
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
            const auto [best, isFirst] = best_.try_emplace(nameOf(run), run);
            if (!isFirst && timeOf(run) < timeOf(best->second)) best->second = run;
        }
    }

    double milliseconds(const std::string& name) const override { return timeOf(best_.at(name)); }
    double counter(const std::string& name, const std::string& counter) const override {
        // Comes from the fastest repetition, not from the highest count. `at` throws
        // `std::out_of_range` for an unknown name, which `report` relies on.
        return best_.at(name).counters.at(counter);
    }

private:
    static std::string nameOf(const Run& run) {
        // Function and arguments only, as in "scrollTable/20": settings such as the iteration
        // count or real time are left out, and limits must name benchmarks in this form.
        return run.run_name.function_name + (run.run_name.args.empty() ? "" : "/") + run.run_name.args;
    }
    /// Processor time, which a busy machine disturbs less, unless the benchmark asks for `UseRealTime`.
    static double timeOf(const Run& run) {
        const bool real = run.run_name.time_type == "real_time";
        // The accumulated time is in seconds for all iterations: 0.2 s over 400 iterations is 0.5
        // ms each.
        return 1000 * (real ? run.real_accumulated_time : run.cpu_accumulated_time) / double(run.iterations);
    }

    std::map<std::string, Run> best_;
};

bool report(const Limit& limit, const Figures& figures) {
    const bool atMost = limit.bound == Limit::Bound::atMost;
    try {
        const double figure = limit.figure(figures);
        // A figure that is not a number, as from 0 / 0, fails either comparison and so is a miss.
        const bool met = atMost ? figure <= limit.value : figure >= limit.value;
        fmt::print("{:4}  {:9.3f}  {} {:<5}  {}\n", met ? "ok" : "MISS", figure,
                   atMost ? "<=" : ">=", limit.value, limit.what);
        return met;
    } catch (const std::out_of_range&) {
        // A benchmark left out by a filter counts as a miss too.
        fmt::print("MISS    not run            {}\n", limit.what);
        return false;
    }
}

}  // namespace

Limit::Limit(std::string what, Bound bound, double value, std::function<double(const Figures&)> figure)
    : what(std::move(what)), bound(bound), value(value), figure(std::move(figure)) {
    // Stores a copy. Copying or moving a limit does not pass through this constructor, so each is
    // registered once.
    limits().push_back(*this);
}

Limit Limit::time(const std::string& benchmark, double milliseconds) {
    return {benchmark + ", ms", Bound::atMost, milliseconds,
            [=](const Figures& run) { return run.milliseconds(benchmark); }};
}

Limit Limit::ratio(const std::string& benchmark, const std::string& yardstick, double most) {
    return {benchmark + " over " + yardstick, Bound::atMost, most,
            [=](const Figures& run) { return run.milliseconds(benchmark) / run.milliseconds(yardstick); }};
}

Limit Limit::counter(const std::string& benchmark, const std::string& name, double most) {
    return {benchmark + ", " + name, Bound::atMost, most,
            [=](const Figures& run) { return run.counter(benchmark, name); }};
}

int64_t allocations() {
    return allocationCount;
}

}  // namespace gb::bench

[[gnu::noinline]] void* operator new(size_t size) {
    // Plain array `new` is counted as well, since its default version calls this operator.
    ++gb::bench::allocationCount;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void* operator new(size_t size, const std::nothrow_t&) noexcept {
    ++gb::bench::allocationCount;
    return std::malloc(size);
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    // Pairs with the `malloc` in the operators above; the two must change together.
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}

int main(int argc, char** argv) {
    std::string defaults[] = {"--benchmark_repetitions=5", "--benchmark_min_time=0.2",
                              "--benchmark_enable_random_interleaving=true"};
    std::vector<char*> arguments{argv[0]};
    for (std::string& option : defaults) arguments.push_back(option.data());
    // The caller's options come after the defaults, so that they override them.
    arguments.insert(arguments.end(), argv + 1, argv + argc);
    int count = int(arguments.size());
    benchmark::Initialize(&count, arguments.data());

    gb::bench::Collector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    int misses = 0;
    // Reports every limit, even after a miss.
    for (const gb::bench::Limit& limit : gb::bench::limits()) misses += !report(limit, collector);
    return misses > 0;
}
