// The veteran's tour, then battle after battle. It stops after the tour, and before and after the battles
// that count.

#include <csignal>

#include "../veteran.h"

int main() {
    constexpr int warmUpBattles = 10;
    constexpr int battles = 200;

    gb::bench::Veteran veteran;
    // The driver would keep every line of the log.
    gb::log::setSink({[](gb::log::Level, std::string_view line) { fmt::print(stderr, "{}\n", line); },
                      gb::log::Level::error});
    for (const gb::bench::Route& route : gb::bench::tour()) {
        veteran.startAfresh();
        veteran.open(route);
        veteran.show();
        veteran.returnToCity();
    }
    veteran.watchBattle(0);
    std::raise(SIGSTOP);
    for (const int count : {warmUpBattles, battles}) {
        for (int i = 0; i < count; ++i) veteran.watchBattle(i % warmUpBattles);
        std::raise(SIGSTOP);
    }
}
