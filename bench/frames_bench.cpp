#include <benchmark/benchmark.h>

#include "limit.h"
#include "veteran.h"

namespace gb::bench {
namespace {

/// The display of the unseen window says no rate, and so shows 60 frames a second.
constexpr double displayRate = 60;

/// The idle city, on the game's loop: the frames drawn in view, and the processor time of the same city
/// hidden over that in view, in one run.
void idleFrames(benchmark::State& state) {
    constexpr double seconds = 5;
    for (auto _ : state) {
        Veteran veteran;
        const Veteran::Idling idling = veteran.idle(seconds);
        state.counters["frames a second"] = idling.framesASecond;
        state.counters["idleCpu"] = idling.shownMilliseconds;
        state.counters["hiddenCpu"] = idling.hiddenMilliseconds;
    }
}
BENCHMARK(idleFrames)->Iterations(1)->Repetitions(1)->UseRealTime();

const Limit limits[] = {
    Limit::counter("idleFrames", "frames a second", displayRate + 1),
    {"hiddenCpu over idleCpu", Limit::Bound::atMost, 0.1,
     [](const Figures& run) {
         return run.counter("idleFrames", "hiddenCpu") / run.counter("idleFrames", "idleCpu");
     }},
};

}  // namespace
}  // namespace gb::bench
