#include "support/stepped_display.h"

#include <cmath>

#include "engine/host/engine.h"

namespace gb {

void SteppedDisplay::draw() {
    frames.push_back(now());
    moveTo(now() + options_.drawSeconds);
    if (!options_.presentWaits) return;
    // The display's frames start a third of one after the clock's first reading.
    const double period = 1 / options_.refreshRate;
    const double origin = options_.start + period / 3;
    moveTo(origin + (std::floor((now() - origin) / period + 1e-3) + 1) * period);
}

void SteppedDisplay::sleepUntil(double time) {
    if (time > now()) lastSleep = time;
    moveTo(time);
}

/// A change of the window's, or the end, cuts a wait short.
void SteppedDisplay::handleEvents(double time) {
    for (const double change : {options_.hideAt, options_.showAt, options_.end}) {
        if (change > now()) time = std::min(time, change);
    }
    moveTo(time);
    if (now() >= options_.end) engine().requestExit();
}

void SteppedDisplay::moveTo(double time) {
    if (time > now()) clock_.advance(time - now());
}

}  // namespace gb
