#pragma once

#include <optional>
#include <set>
#include <span>

#include "route.h"
#include "support/journey.h"

namespace gb::bench {

/// The routes of every feature, one feature after another; those after which days have passed come last, as
/// the clock only goes forward.
std::span<const Route> tour();

/// The veteran, logged in and standing in the city.
class Veteran : public Journey {
public:
    explicit Veteran(std::optional<float> height = {});

    using Journey::account;
    using Journey::edit;
    using Journey::inspecting;
    using Journey::server;
    using Journey::settle;

    /// Puts the veteran back as he was when he had logged in, and has the client forget all it has learnt and
    /// enter the game again, in the city.
    void startAfresh();
    /// Returns the processor time, in milliseconds, that the client has spent on the last tap and on the
    /// frames after it, until the screen has its replies and has faded in. Opened again, since the route's
    /// start, the screen is reached by the route's other way, if it has one.
    double open(const Route& route, bool again = false);
    void returnToCity();
    /// Opens the first screens of the tour, each afresh, and comes back to the city.
    void walk(size_t screens);
    /// Enters a battle of six against six, skips to its end, and comes back to the city.
    void watchBattle(int seed);

    struct Idling {
        double framesASecond = 0;
        /// Processor time a second, of the whole process.
        double shownMilliseconds = 0;
        double hiddenMilliseconds = 0;
    };
    /// Stands in the city on the game's own loop of frames and on the real clock, in the unseen window, whose
    /// present does not wait: `seconds` in view, then as long hidden.
    Idling idle(double seconds);

    /// Returns the processor time, in milliseconds, of a frame and of its drawing, without the stand-in's.
    double timedFrame();

private:
    void TestBody() override {}
    double openLater(std::string_view screen, const Tap& last);
    /// Skips to the end of the battle under way, if it has not ended, and leaves its result.
    void leaveBattle();
    Node& control(const Tap& tap);
    /// Closes what is open over the city, and returns whether there was any.
    bool closeScreens();
    /// Waits for the control to appear, and returns it.
    Node& awaited(const Tap& tap);

    /// A battle that cannot be skipped is watched to its end, and a moving control, such as a symbol on a
    /// belt, may take a while to come round again.
    static constexpr double patience = 60;

    std::shared_ptr<const dev::Server::Snapshot> start_;
    std::set<std::string> cityScreens_;
    /// The language to go back to in the city, while a route has changed it.
    std::optional<LANGUAGE> homeLanguage_;
    std::string_view dismiss_;
};

}  // namespace gb::bench
