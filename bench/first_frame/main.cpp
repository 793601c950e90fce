// The client, until it has shown the login screen. Arguments: writable folder, server list, update root.

#include <csignal>
#include <map>
#include <optional>
#include <thread>

#include "app/initializer.h"
#include "engine/base/log.h"
#include "engine/host/engine.h"
#include "engine/host/window.h"
#include "engine/io/files.h"
#include "engine/io/json.h"
#include "features/login/login_view.h"
#include "frame/game.h"

namespace {

using namespace gb;

/// Stops as soon as a frame that shows the login has been presented, before it waits for the next one.
class ProbeWindow final : public Window {
public:
    using Window::Window;

    // Written by the frame callback in `main` and read by `sleepUntil`; this flag alone decides
    // when the program stops.
    bool loginDrawn = false;

private:
    void sleepUntil(double time) override {
        if (loginDrawn) {
            // Halts the whole process until a SIGCONT arrives, and only then is the exit
            // requested. Whoever started the program can read its memory figures while it stands
            // still.
            std::raise(SIGSTOP);
            return engine().requestExit();
        }
        using Seconds = std::chrono::duration<double>;
        // `time` counts seconds from the steady clock's epoch. The cast is explicit because
        // fractional seconds do not convert to the clock's whole ticks by themselves.
        std::this_thread::sleep_until(std::chrono::steady_clock::time_point(
            std::chrono::duration_cast<std::chrono::steady_clock::duration>(Seconds(time))));
    }
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) return 1;
    log::setSink({[](log::Level, std::string_view) {}, log::Level::error});
    const SystemClock clock;
    // Both stay empty until the window's callback fills them, as the engine needs the screen size
    // and pixel scale that the window hands over.
    std::optional<Engine> engine;
    std::optional<Initializer> application;
    ProbeWindow window({.size = Size{CONFIG_SCREEN_WIDTH, CONFIG_SCREEN_HEIGHT}, .offscreen = true},
                       [&](Size screen, float pixelScale, std::stop_token opened) {
                           engine.emplace(Engine::Options{.shippedPath = programFolder(),
                                                          .writablePath = argv[1],
                                                          .screenSize = screen,
                                                          .pixelScale = pixelScale,
                                                          .useAudioDevice = true},
                                          clock);
                           application.emplace(json::write(std::map<std::string, std::string>{
                               {"server_list_url", argv[2]}, {"server_url", argv[3]}}));
                           application->run(opened);
                       });
    window.run([&](double seconds, double clockSeconds) {
        application->step(seconds, clockSeconds);
        const LoginView* login = mgr().ViewMgr->get(_viewname::LOGIN);
        // Worked out anew after each step: a view that does not exist or is not on the stage
        // leaves the flag false.
        window.loginDrawn = login && login->onStage();
    });
    // Ends the application while the window still exists; at the end of the scope the window,
    // declared last, would go first.
    application.reset();
}
