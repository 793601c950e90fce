#pragma once

#include <optional>
#include <set>
#include <span>

#include "cache/globals.h"
#include "support/journey.h"

namespace gb::bench {

/// A control to tap, by its path; or by its path within the first row of a list that shows a text; or the
/// middle of an area, whichever control answers there.
struct Tap {
    Tap(const char* path) : path(path) {}
    Tap(std::string_view path) : path(path) {}

    std::string_view path;
    std::string_view list = {};
    std::string_view rowText = {};
    bool inMiddle = false;
};

inline Tap inRow(std::string_view list, std::string_view rowText, std::string_view path) {
    Tap tap(path);
    tap.list = list;
    tap.rowText = rowText;
    return tap;
}

/// A touch on the middle of an area, such as a page of a pager, whose control moves with the page.
inline Tap middleOf(std::string_view area) {
    Tap tap(area);
    tap.inMiddle = true;
    return tap;
}

/// The taps that lead from the city to a screen.
struct Route {
    std::string_view screen;
    std::vector<Tap> taps;
    /// Console lines, one a line, that put the veteran where the taps lead to the screen, given before them.
    std::string_view command = {};
    /// The screen opens by itself at the end of what the last tap sets going, which may end without it
    /// and want the tap again (a round that ends even): the frame in which it opens is timed, with those
    /// after it.
    bool opensLater = false;
    /// Days that pass before the command, for a screen that shows once a day.
    int days = 0;
    /// The client's language for this screen alone: the traditional edition has screens of its own.
    std::optional<LANGUAGE> language = {};
    /// The control that puts the screen away, for one that would show again unless the player has seen it
    /// out: it is tapped on the way back to the city.
    std::string_view dismiss = {};
    /// For a screen that shows once in each place, such as the end of a chapter: the taps that lead to it in
    /// another place, for the second visit.
    std::vector<Tap> again = {};
};

/// A screen comes after those that lie on the way to it.
std::span<const Route> tour();

/// The veteran, logged in and standing in the city.
class Veteran : public Journey {
public:
    explicit Veteran(std::optional<float> height = {});

    using Journey::edit;
    using Journey::server;

    /// Returns the processor time, in milliseconds, that the client has spent on the last tap and on the
    /// frames after it, until the screen has its replies and has faded in.
    double open(const Route& route);
    void returnToCity();
    /// Opens the first screens of the tour, and comes back to the city.
    void walk(size_t screens);
    /// Enters a battle of six against six, skips to its end, and comes back to the city.
    void watchBattle(int seed);

private:
    void TestBody() override {}
    double openLater(std::string_view screen, const Tap& last);
    /// Returns the processor time of a frame and of its drawing, without the stand-in's.
    double timedFrame();
    /// Skips to the end of the battle under way, if it has not ended, and leaves its result.
    void leaveBattle();
    Node& control(const Tap& tap);
    /// Waits for the control to appear, and returns it.
    Node& awaited(const Tap& tap);

    /// A battle that cannot be skipped is watched to its end, and a moving control, such as a symbol on a
    /// belt, may take a while to come round again.
    static constexpr double patience = 60;

    std::set<std::string> cityScreens_;
    /// The language to go back to in the city, while a route has changed it.
    std::optional<LANGUAGE> homeLanguage_;
    std::string_view dismiss_;
    std::set<std::string_view> visited_;
};

}  // namespace gb::bench
