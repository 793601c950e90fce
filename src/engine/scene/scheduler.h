#pragma once

#include <memory>
#include <vector>

#include "engine/base/callback.h"

namespace gb {

/// The handle of a timer. Dropping it leaves the timer running; a timer ends with its callback's owner.
class Timer {
public:
    void cancel();
    bool active() const;

private:
    friend class TimerList;
    struct State;

    std::weak_ptr<State> state_;
};

/// Timers that share one clock. A callback may add and cancel timers, its own too.
class TimerList {
public:
    Timer after(double seconds, Callback<> callback);
    /// Fires at most once a frame, however long the frame was.
    Timer every(double seconds, Callback<> callback);
    /// Fires once for every period that has passed, several times in a frame that took several.
    Timer everyCatchingUp(double seconds, Callback<> callback);
    /// The callback is given the frame's length in seconds.
    Timer everyFrame(Callback<float> callback);
    Timer nextFrame(Callback<> callback) { return after(0, std::move(callback)); }

    void cancelAll();
    bool empty() const { return timers_.empty(); }
    void advance(double seconds);
    /// The seconds that the list has been moved on by: a clock that only goes forward, by which a wait of
    /// several beats can end on time however long its frames were.
    double time() const { return time_; }
    /// Whether the list's time has come to `time`.
    bool reached(double time) const;
    /// The whole seconds until then, counting a second begun; 0 once it has come.
    int secondsUntil(double time) const;
    /// Seconds until the next timer is due; infinite when none waits. A timer of every frame waits for the
    /// frames, and asks for none.
    double nextDue() const;

private:
    Timer add(Timer::State state);

    std::vector<std::shared_ptr<Timer::State>> timers_;
    double time_ = 0;
};

/// The global timers. Like actions and node timers, they run on game time.
class Scheduler : public TimerList {
public:
    /// How many seconds of game time pass in a real second.
    void setTimeScale(float scale) { timeScale_ = scale; }
    float timeScale() const { return timeScale_; }

    /// Timers on the clock, for what talks to the outside world or tells the time: they ignore the time
    /// scale, and the shortening of a slow frame that keeps what moves on the screen from leaping.
    TimerList& realTime() { return realTime_; }

    /// Runs one frame of both kinds, game timers by `seconds` and those on the clock by `clockSeconds`, and
    /// returns the frame's length in game time.
    double step(double seconds, double clockSeconds);

private:
    TimerList realTime_;
    float timeScale_ = 1;
};

Scheduler& scheduler();

}  // namespace gb
