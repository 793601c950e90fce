#pragma once

#include <memory>
#include <string>

#include "engine/base/clock.h"
#include "engine/base/geometry.h"

namespace gb {

inline constexpr float CONFIG_SCREEN_WIDTH = 640;
/// The design height before it is fitted to the display.
inline constexpr float CONFIG_SCREEN_HEIGHT = 960;

/// The design size for a display: the width is fixed, and the height follows the display's shape.
constexpr Size fitScreen(Size pixels) {
    return {CONFIG_SCREEN_WIDTH, pixels.height * CONFIG_SCREEN_WIDTH / pixels.width};
}

/// Owns the engine's services, and makes them the ones that `stage()`, `files()` and the like return.
/// It needs no window: a host feeds it input and time, and draws its stage.
class Engine {
public:
    struct Options {
        /// The folder that holds res/.
        std::string shippedPath;
        std::string writablePath;
        Size screenSize{CONFIG_SCREEN_WIDTH, CONFIG_SCREEN_HEIGHT};
        /// The window's pixels per design unit, where they are known before its first frame: the pictures of
        /// the first screens are then read beside the game's thread.
        float pixelScale = 0;
        uint64_t seed = 1;
        bool useAudioDevice = false;
    };

    Engine(const Options& options, const Clock& clock);
    ~Engine();

    /// One frame of everything but drawing. `seconds` moves the game on, `clockSeconds` the timers on the
    /// clock: after a slow frame the game takes a shorter step than the clock, so that what moves on the
    /// screen goes on from where it was.
    void step(double seconds, double clockSeconds);
    void step(double seconds) { step(seconds, seconds); }
    /// Real seconds until the next step has something to do without a frame to draw: a timer of the game's,
    /// or a look at the requests in flight. Infinite when nothing waits.
    double nextDue() const;
    /// Forgets what was read from files that an update has replaced, so that it takes effect. The stage
    /// must be empty.
    void reloadResources();

    void requestExit() { exiting_ = true; }
    bool exiting() const { return exiting_; }

private:
    struct Services;

    std::unique_ptr<Services> services_;
    bool exiting_ = false;
};

Engine& engine();

}  // namespace gb
