/*
 * Reads the command line, then opens a window and runs the game in it until the window's loop
 * ends. The engine and the application are built inside the window's callback, since the screen
 * size and pixel scale arrive there; afterwards the window's loop hands its frames to the
 * application. An exception on the way ends as one line on stderr and exit code 1.
 */
#include <CLI/CLI.hpp>

#include <optional>
#include <random>

#include "app/initializer.h"
#include "engine/base/log.h"
#include "engine/host/engine.h"
#include "engine/host/window.h"
#include "engine/io/files.h"
#include "engine/io/json.h"

namespace {

using namespace gb;

struct Arguments {
    std::string data;
    // Either empty or exactly width and height: `play` indexes both once it is not empty.
    std::vector<int> size;
    std::string server;
    bool verbose = false;
};

/// The settings that point the game at the server list and the update root under `origin`.
std::string addressesOf(const std::string& origin) {
    if (origin.empty()) return "";
    return json::write(std::map<std::string, std::string>{{"server_list_url", origin + "/api/servernew2"},
                                                          {"server_url", origin + "/android_pkg/"}});
}

void play(const Arguments& arguments) {
    log::setSink({[](log::Level, std::string_view line) { fmt::print(stderr, "{}\n", line); },
                  arguments.verbose ? log::Level::debug : log::Level::info});
    const auto size =
        arguments.size.empty() ? std::nullopt : std::optional(Size{arguments.size[0], arguments.size[1]});
    const std::string writable = arguments.data.empty() ? userDataFolder("glyphbeast") : arguments.data;
    // Declared before the engine, so that it outlives the engine that is given it.
    const SystemClock clock;
    // Both stay empty until the window's callback fills them.
    std::optional<Engine> engine;
    std::optional<Initializer> application;
    Window window({.title = "灵纹兽 Glyphbeast", .size = size},
                  [&](Size screen, float pixelScale, std::stop_token opened) {
                      engine.emplace(Engine::Options{.shippedPath = programFolder(),
                                                     .writablePath = writable,
                                                     .screenSize = screen,
                                                     .pixelScale = pixelScale,
                                                     .seed = std::random_device()(),
                                                     .useAudioDevice = true},
                                     clock);
                      // After the engine, because the constructor already builds the game on it.
                      application.emplace(addressesOf(arguments.server));
                      application->run(opened);
                  });
    // An empty result is passed over, as the game can do without an icon.
    if (const auto icon = Pixels::load(files().shippedPath() + "res/icon.png")) window.setIcon(*icon);
    window.run([&](double seconds, double clockSeconds) { application->step(seconds, clockSeconds); });
    // The game goes before its window.
    application.reset();
    // After the application, whose game was built on this engine.
    engine.reset();
}

}  // namespace

int main(int argc, char** argv) try {
    Arguments arguments;
    CLI::App app("Glyphbeast");
    app.add_option("--data", arguments.data, "The writable folder; by default the user's data folder")
        ->type_name("DIR");
    // The delimiter splits 720x1280 into two values, and the range is checked for each of them.
    app.add_option("--size", arguments.size, "The window's size")
        ->delimiter('x')
        ->expected(2)
        ->check(CLI::Range(200, 8000))
        ->option_text("WxH");
    app.add_option("--server", arguments.server, "Where the server list and the updates are")
        ->type_name("http://HOST:PORT");
    app.add_flag("--verbose", arguments.verbose, "Print the debug lines too");
    // Returns from `main` by itself on `--help` or bad arguments, so nothing below runs then.
    CLI11_PARSE(app, argc, argv);
    // Multiplied out to stay in whole numbers: 800x1200 passes with 2400 against 2400, 800x1199
    // fails with 2398.
    if (!arguments.size.empty() && arguments.size[1] * 2 < arguments.size[0] * 3) {
        throw std::runtime_error("the window must be at least half again as high as it is wide");
    }
    play(arguments);
} catch (const std::exception& fault) {
    fmt::print(stderr, "glyphbeast: {}\n", fault.what());
    return 1;
}
