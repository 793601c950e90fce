// The client, until it has shown the login screen. Arguments: writable folder, server list, update root.

#include <csignal>
#include <map>

#include "app/initializer.h"
#include "engine/base/log.h"
#include "engine/host/engine.h"
#include "engine/host/window.h"
#include "engine/io/files.h"
#include "engine/io/json.h"
#include "features/login/login_view.h"
#include "frame/game.h"

int main(int argc, char** argv) {
    using namespace gb;
    if (argc != 4) return 1;
    log::setSink([](log::Level, std::string_view) {});
    Window window({.size = Size{CONFIG_SCREEN_WIDTH, CONFIG_SCREEN_HEIGHT}, .offscreen = true});
    const SystemClock clock;
    Engine engine({.shippedPath = programFolder(),
                   .writablePath = argv[1],
                   .screenSize = window.screenSize(),
                   .useAudioDevice = true},
                  clock);
    Initializer application(json::write(
        std::map<std::string, std::string>{{"server_list_url", argv[2]}, {"server_url", argv[3]}}));
    application.run();
    window.run([&](double seconds) {
        const LoginView* login = mgr().ViewMgr->get(_viewname::LOGIN);
        if (!login || !login->onStage()) return application.step(seconds);
        std::raise(SIGSTOP);
        engine.requestExit();
    });
}
