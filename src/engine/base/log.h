#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace gb::log {

/// `debug` tells what the game met and coped with. `error` is a fault of ours, and fails a test.
enum class Level { debug, info, error };

/// Where the lines go instead of the console.
struct Sink {
    std::function<void(Level, std::string_view)> write;
    /// A line below this level is dropped before it is formatted.
    Level least = Level::debug;
};

/// Sends the lines to `sink`, and returns the sink that it replaces. An empty one sends all to the console.
Sink setSink(Sink sink);
/// Whether a line of that level would be written.
bool takes(Level level);
void write(Level level, std::string_view line);

template <class... Args>
void debug(fmt::format_string<Args...> pattern, Args&&... args) {
    if (takes(Level::debug)) write(Level::debug, fmt::vformat(pattern, fmt::make_format_args(args...)));
}

template <class... Args>
void info(fmt::format_string<Args...> pattern, Args&&... args) {
    if (takes(Level::info)) write(Level::info, fmt::vformat(pattern, fmt::make_format_args(args...)));
}

template <class... Args>
void error(fmt::format_string<Args...> pattern, Args&&... args) {
    if (takes(Level::error)) write(Level::error, fmt::vformat(pattern, fmt::make_format_args(args...)));
}

/// Reports the exception being handled. Call it from a catch block.
void uncaughtException();

}  // namespace gb::log
