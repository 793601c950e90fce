#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace gb::log {

/// `debug` tells what the game met and coped with. `error` is a fault of ours, and fails a test.
enum class Level { debug, info, error };

using Sink = std::function<void(Level, std::string_view)>;

/// Sends every line to `sink` instead of the console, and returns the sink that it replaces.
Sink setSink(Sink sink);
void write(Level level, std::string_view line);

template <class... Args>
void debug(fmt::format_string<Args...> pattern, Args&&... args) {
    write(Level::debug, fmt::vformat(pattern, fmt::make_format_args(args...)));
}

template <class... Args>
void info(fmt::format_string<Args...> pattern, Args&&... args) {
    write(Level::info, fmt::vformat(pattern, fmt::make_format_args(args...)));
}

template <class... Args>
void error(fmt::format_string<Args...> pattern, Args&&... args) {
    write(Level::error, fmt::vformat(pattern, fmt::make_format_args(args...)));
}

/// Reports the exception being handled. Call it from a catch block.
void uncaughtException();

}  // namespace gb::log
