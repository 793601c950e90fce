#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/base/callback.h"
#include "engine/scene/scheduler.h"

namespace gb {

class Label;
class Node;

/// What a countdown does once it has reached 0 and run its `ended`.
enum class AtZero {
    /// Nothing more: the screen stays, e.g. showing that the activity is over.
    stay,
    /// The player goes back to the city.
    goHome,
    /// Nothing more, as `ended` asks the server for the next period. A count that starts at 0 starts
    /// nothing, so that a screen does not ask every second while the server has nothing to count.
    askAgain,
};

struct CountdownRules {
    /// Given the seconds left at once, then once a second down to 0; may be empty.
    Callback<int64_t>::Function show;
    /// Runs once, when the count reaches 0.
    Callback<>::Function ended;
    AtZero atZero = AtZero::goHome;
    /// Keeps 0 in sight for a second before the end.
    bool holdZero = false;
    /// The first tick runs at once, so that the count first shows one second less than it was given, and
    /// a count of 1 ends at once. Otherwise the count is shown as given and the first tick is a second away.
    bool tickAtOnce = false;
};

/// `show` for a countdown that writes the time on a label of the same screen.
Callback<int64_t>::Function showOn(Label& label, std::string (*format)(int64_t));

/// The whole seconds that the clock has counted since a moment, so that what a screen counts keeps to the
/// clock however slow its frames are. They never go back, even when the clock is set back. Copies count
/// together, as a timer's function is copied for each call.
class ClockSeconds {
public:
    /// Counts from now.
    ClockSeconds();
    int64_t passed() const;

private:
    struct Count {
        double start;
        int64_t passed = 0;
    };
    std::shared_ptr<Count> count_;
};

/// A screen's own countdown, ticking once a second of the clock and showing what the clock says is left.
/// Starting it again replaces the count before; it stops with the screen it was started on. A count that
/// starts at 0 or below shows 0 and ends at the first tick.
class Countdown {
public:
    void start(Node& screen, int64_t seconds, CountdownRules rules);
    void cancel();
    /// The seconds still to count, 0 when none.
    int64_t left() const { return left_ ? *left_ : 0; }

private:
    Timer timer_;
    std::shared_ptr<int64_t> left_;
};

}  // namespace gb
