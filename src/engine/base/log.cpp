/*
 * Hands each line under one lock to the installed sink, or to stderr when there is none.
 */
#include "engine/base/log.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <string>
#include <utility>

namespace gb::log {
namespace {

struct Output {
    // Recursive, because a sink that logs while it writes takes the lock again on the same thread.
    std::recursive_mutex mutex;
    Sink sink;
    /// The sink's, read without the lock by every line.
    std::atomic<Level> least = Level::debug;
};

Output& output() {
    static Output instance;
    return instance;
}

std::string describeCurrentException() {
    try {
        // Throws the current exception again to learn its type, so it needs one being handled;
        // without one, this ends the program.
        throw;
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return "unknown exception";
    }
}

}  // namespace

Sink setSink(Sink sink) {
    const std::scoped_lock lock(output().mutex);
    output().least = sink.write ? sink.least : Level::debug;
    return std::exchange(output().sink, std::move(sink));
}

bool takes(Level level) {
    return level >= output().least.load(std::memory_order_relaxed);
}

void write(Level level, std::string_view line) {
    const std::scoped_lock lock(output().mutex);
    // Asked again under the lock, since another thread may have changed the sink after the
    // caller's own check.
    if (!takes(level)) return;
    if (output().sink.write) return output().sink.write(level, line);
    fmt::print(stderr, "{}{}\n", level == Level::error ? "error: " : "", line);
}

void uncaughtException() {
    const std::string rule(40, '-');
    error("{0}\nUncaught error: {1}\n\n{0}", rule, describeCurrentException());
}

}  // namespace gb::log
