#pragma once

#include <memory>
#include <stop_token>
#include <string>

namespace gb {

class Game;
class NetHost;

/// The application: it builds the game on a running engine, and builds it anew after an update.
class Initializer {
public:
    /// `settings` is JSON that overrides the settings files.
    explicit Initializer(std::string settings = {});
    ~Initializer();

    /// Enters the first scene. Until `opened` is stopped, steps the game on the real clock, while the window
    /// that it is built for opens: a quick update check is over before the first frame, which shows the
    /// login.
    void run(const std::stop_token& opened = {});
    /// One frame of the engine, as `Engine::step` has it.
    void step(double seconds, double clockSeconds);
    void step(double seconds) { step(seconds, seconds); }

private:
    void buildGame();

    std::string settings_;
    std::unique_ptr<NetHost> netHost_;
    std::unique_ptr<Game> game_;
};

}  // namespace gb
