#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>

#include <fstream>

#include "devserver/web.h"
#include "engine/io/files.h"
#include "limit.h"
#include "veteran.h"

namespace gb::bench {
namespace {

/// A program from one of the folders here. It stops itself wherever it is to be measured.
class Probe {
public:
    /// Returns at its first stop.
    explicit Probe(std::string_view name, std::vector<std::string> arguments = {}) {
        std::string path = fmt::format("{}/bench-{}", programFolder(), name);
        std::vector<char*> words{path.data()};
        for (std::string& argument : arguments) words.push_back(argument.data());
        words.push_back(nullptr);
        if (posix_spawn(&id_, path.c_str(), nullptr, nullptr, words.data(), environ) != 0)
            throw std::runtime_error("cannot start " + path);
        awaitStop();
    }
    Probe(const Probe&) = delete;
    ~Probe() {
        kill(id_, SIGCONT);
        waitpid(id_, nullptr, 0);
    }

    void runToNextStop() {
        kill(id_, SIGCONT);
        awaitStop();
    }

    double peakMegabytes() const { return megabytes("VmHWM:"); }
    /// What the program has allocated and holds in memory. The pages of files that it maps come and go as the
    /// system needs room, so the whole resident size can fall on a busy machine while the program grows.
    double allocatedMegabytes() const { return megabytes("RssAnon:"); }

private:
    void awaitStop() const {
        int status = 0;
        waitpid(id_, &status, WUNTRACED);
        if (!WIFSTOPPED(status)) throw std::runtime_error("a probe has ended before its time");
    }

    double megabytes(std::string_view field) const {
        std::ifstream status(fmt::format("/proc/{}/status", id_));
        for (std::string line; std::getline(status, line);) {
            if (line.starts_with(field)) return std::stod(line.substr(field.size())) / 1024;
        }
        throw std::runtime_error(fmt::format("the system does not tell {}", field));
    }

    pid_t id_ = 0;
};

void timeStart(benchmark::State& state, std::string_view name, const std::vector<std::string>& arguments) {
    std::optional<Probe> probe;
    for (auto _ : state) probe.emplace(name, arguments);
    state.counters["peak MB"] = probe->peakMegabytes();
}

void startBareWindow(benchmark::State& state) {
    timeStart(state, "bare_window", {});
}
BENCHMARK(startBareWindow)->Iterations(1)->Repetitions(10)->UseRealTime();

void startToLogin(benchmark::State& state) {
    const Veteran host;
    const TempFolder writable;
    dev::Web& web = host.server->web();
    timeStart(state, "first_frame", {writable.path(), web.serverListUrl(), web.updateRoot()});
}
BENCHMARK(startToLogin)->Iterations(1)->Repetitions(10)->UseRealTime();

/// The probe holds the stand-in as well, so the client alone needs less.
void memory(benchmark::State& state) {
    for (auto _ : state) {
        Probe probe("tour");
        state.counters["peak MB"] = probe.peakMegabytes();
        probe.runToNextStop();
        const double before = probe.allocatedMegabytes();
        probe.runToNextStop();
        state.counters["growth over 200 battles, %"] = 100 * (probe.allocatedMegabytes() / before - 1);
    }
}
BENCHMARK(memory)->Iterations(1)->Repetitions(1);

const Limit limits[] = {
    Limit::ratio("startToLogin", "startBareWindow", 2),
    {"memory, peak MB above the bare window's", Limit::Bound::atMost, 200,
     [](const Figures& run) {
         return run.counter("memory", "peak MB") - run.counter("startBareWindow", "peak MB");
     }},
    Limit::counter("memory", "growth over 200 battles, %", 2),
};

}  // namespace
}  // namespace gb::bench
