#include "engine/base/log.h"

#include <cstdio>
#include <mutex>
#include <string>
#include <utility>

namespace gb::log {
namespace {

struct Output {
    std::recursive_mutex mutex;
    Sink sink;
};

Output& output() {
    static Output instance;
    return instance;
}

std::string describeCurrentException() {
    try {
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
    return std::exchange(output().sink, std::move(sink));
}

void write(Level level, std::string_view line) {
    const std::scoped_lock lock(output().mutex);
    if (output().sink) return output().sink(level, line);
    fmt::print(stderr, "{}{}\n", level == Level::error ? "error: " : "", line);
}

void uncaughtException() {
    const std::string rule(40, '-');
    error("{0}\nUncaught error: {1}\n\n{0}", rule, describeCurrentException());
}

}  // namespace gb::log
