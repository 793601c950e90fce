#include "engine/host/frame_loop.h"

#include <algorithm>
#include <utility>

#include "engine/host/engine.h"

namespace gb {
namespace {

/// After a stall the game goes on from where it was, instead of leaping. The timers on the clock do not
/// wait for it.
constexpr double longestFrame = 0.1;
/// An unseen window wakes at least this often, so that a timer of a second never misses a beat.
constexpr double longestWait = 1;
/// Unseen, a step is as long as the wait before it, and a late wake loses no time; only a stall as long as
/// the computer's sleep is cut short.
constexpr double longestUnseenStep = 2 * longestWait;

/// A display tells its rate in whole frames a second, and may show a little more. Half a frame a second to
/// spare keeps the loop's times for frames a little ahead of the display's, so that a present that waits for
/// the display sets the pace alone: a loop that starts out of step with it falls into step within two
/// seconds.
double framePeriod(const FrameHost& host) {
    const double rate = host.refreshRate();
    return 1 / ((rate > 0 ? rate : usualRefreshRate) + 0.5);
}

}  // namespace

void runFrames(FrameHost& host, const std::function<void(double, double)>& step) {
    double last = host.now();
    double due = last;
    while (!engine().exiting()) {
        const double period = framePeriod(host);
        if (!host.shown()) {
            host.handleEvents(host.now() + std::clamp(engine().nextDue(), period, longestWait));
            const double now = host.now();
            const double elapsed = now - std::exchange(last, now);
            step(std::min(elapsed, longestUnseenStep), elapsed);
            due = now;
            continue;
        }
        const double now = host.now();
        const double elapsed = now - std::exchange(last, now);
        step(std::min(elapsed, longestFrame), elapsed);
        host.draw();
        // A frame that is late moves the count on from now, rather than hurrying the next one.
        due = std::max(due + period, host.now());
        host.sleepUntil(due);
        host.handleEvents(0);
    }
}

}  // namespace gb
