#pragma once

#include <vector>

#include "engine/base/clock.h"
#include "engine/host/frame_loop.h"

namespace gb {

/// A window for `runFrames` on a stepped clock: sleeping and waiting move the clock, and the window is hidden
/// and shown again when the clock says. The loop ends at `end`.
class SteppedDisplay : public FrameHost {
public:
    struct Options {
        double refreshRate = usualRefreshRate;
        /// Whether presenting waits for the display's next frame.
        bool presentWaits = false;
        /// The clock's reading when the loop starts.
        double start = 0;
        double hideAt = -1;
        double showAt = -1;
        double end = 0;
        /// How long drawing a frame takes, as on a busy machine.
        double drawSeconds = 0;
    };

    SteppedDisplay(SteppedClock& clock, const Options& options) : clock_(clock), options_(options) {}

    double now() const override { return clock_.preciseNow(); }
    double refreshRate() const override { return options_.refreshRate; }
    bool shown() const override { return now() < options_.hideAt || now() >= options_.showAt; }
    void draw() override;
    void sleepUntil(double time) override;
    void handleEvents(double time) override;

    /// When each frame was drawn.
    std::vector<double> frames;
    /// When `sleepUntil` last moved the clock on; 0 when it never has.
    double lastSleep = 0;

private:
    void moveTo(double time);

    SteppedClock& clock_;
    const Options options_;
};

}  // namespace gb
