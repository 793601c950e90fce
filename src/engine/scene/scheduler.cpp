/*
 * Counts timers down by each frame's seconds and calls back those that are due. A list shares each
 * timer's state with its handles: cancelling only marks it ended, and `advance` erases such
 * entries after its loop, so a callback may cancel timers during the walk. `Scheduler::step`
 * drives two lists, the clock's before the game's.
 */
#include "engine/scene/scheduler.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/base/current.h"

namespace gb {
namespace {

/// Sixty frames of a sixtieth of a second must make a second, rounding or not.
constexpr double slack = 1e-6;

}  // namespace

struct Timer::State {
    Callback<> onDue;
    Callback<float> onFrame;
    double remaining = 0;
    double period = 0;
    bool repeats = false;
    bool catchesUp = false;
    bool ended = false;

    bool active() const { return !ended && (onDue || onFrame); }

    void advance(double seconds) {
        if (onFrame) return onFrame(static_cast<float>(seconds));
        remaining -= seconds;
        if (remaining > slack) return;
        if (catchesUp) {
            // With a period of 1 and 0.5 remaining, a frame of 2.6 leaves -2.1 and fires three
            // times, ending at 0.9. A callback that cancels the timer stops the rest.
            for (; remaining <= slack && active(); remaining += period) onDue();
            return;
        }
        // The overshoot is kept so that the beat does not drift: -0.2 with a period of 1 becomes
        // 0.8. After a whole missed period the wait starts afresh.
        remaining = remaining + period > 0 ? remaining + period : period;
        // Set before the call, so a one-shot timer is already inactive inside its own callback.
        ended = !repeats;
        onDue();
    }
};

void Timer::cancel() {
    if (const auto state = state_.lock()) state->ended = true;
}

bool Timer::active() const {
    const auto state = state_.lock();
    return state && state->active();
}

Timer TimerList::after(double seconds, Callback<> callback) {
    return add({.onDue = std::move(callback), .remaining = seconds});
}

Timer TimerList::every(double seconds, Callback<> callback) {
    return add({.onDue = std::move(callback), .remaining = seconds, .period = seconds, .repeats = true});
}

Timer TimerList::everyCatchingUp(double seconds, Callback<> callback) {
    // A period of zero would never lift `remaining` above the slack and the loop would not end, so
    // such a timer fires once a frame instead.
    return add({.onDue = std::move(callback),
                .remaining = seconds,
                .period = seconds,
                .repeats = true,
                .catchesUp = seconds > 0});
}

Timer TimerList::everyFrame(Callback<float> callback) {
    return add({.onFrame = std::move(callback)});
}

Timer TimerList::add(Timer::State state) {
    Timer timer;
    timer.state_ = timers_.emplace_back(std::make_shared<Timer::State>(std::move(state)));
    return timer;
}

void TimerList::cancelAll() {
    for (const auto& timer : timers_) timer->ended = true;
}

void TimerList::advance(double seconds) {
    time_ += seconds;
    // By index and up to the old end: what a callback adds waits for the next frame.
    for (size_t i = 0, count = timers_.size(); i < count; ++i) {
        if (timers_[i]->active()) timers_[i]->advance(seconds);
    }
    std::erase_if(timers_, [](const auto& timer) { return !timer->active(); });
}

bool TimerList::reached(double time) const {
    return time_ + slack >= time;
}

int TimerList::secondsUntil(double time) const {
    // Without the slack, 2.0000001 seconds left would count as 3.
    return reached(time) ? 0 : static_cast<int>(std::ceil(time - time_ - slack));
}

double TimerList::nextDue() const {
    double due = std::numeric_limits<double>::infinity();
    for (const auto& timer : timers_) {
        if (timer->active() && !timer->onFrame) due = std::min(due, std::max(0.0, timer->remaining));
    }
    return due;
}

double Scheduler::step(double seconds, double clockSeconds) {
    const double gameSeconds = seconds * timeScale_;
    realTime_.advance(clockSeconds);
    advance(gameSeconds);
    return gameSeconds;
}

Scheduler& scheduler() {
    return Current<Scheduler>::get();
}

}  // namespace gb
