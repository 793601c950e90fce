#pragma once

#include <functional>

namespace gb {

/// What the frames are drawn on: a window, or a stand-in for one.
class FrameHost {
public:
    virtual ~FrameHost() = default;

    /// Seconds on a clock that only goes forward.
    virtual double now() const = 0;
    /// How many frames a second the display shows; 0 when it does not say.
    virtual double refreshRate() const = 0;
    /// False while the window is minimized or hidden.
    virtual bool shown() const = 0;
    /// Draws the stage and hands it to the display, which may wait for its next frame or not.
    virtual void draw() = 0;
    virtual void sleepUntil(double time) = 0;
    /// Handles the events that have come. When none has, waits for one until `time` at the latest.
    virtual void handleEvents(double time) = 0;
};

/// Runs the engine's frames until the game asks to exit, giving `step` the seconds since the last: as the
/// clock has moved, and as the game moves, which after a stall goes on from where it was instead of leaping.
/// A frame follows the last no sooner than the display can show it, whether or not the display makes it
/// wait. While the window is not shown nothing is drawn, and `step` runs only when the game's timers or its
/// requests in flight ask for it; back in view, the next frame is drawn at once.
void runFrames(FrameHost& host, const std::function<void(double seconds, double clockSeconds)>& step);

/// Frames a second where the display does not say.
inline constexpr double usualRefreshRate = 60;

}  // namespace gb
