#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "cache/globals.h"

// The ways of the benchmarks' tour to the screens, one file a feature in routes/. Each route starts from the
// veteran as he has logged in, whatever the routes before it did.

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
    /// another place, for a second opening in the state that the first has left.
    std::vector<Tap> again = {};
};

/// The city's ways in, which the routes of several features share.
constexpr std::string_view lineup = "MainTopLayerView/Tab_2";
constexpr std::string_view campaign = "MainTopLayerView/Tab_3";
constexpr std::string_view hub = "MainTopLayerView/Tab_5";
constexpr std::string_view activities = "MainTopLayerView/Tab_6";
constexpr std::string_view limited = "MainView/haoLiBtn";
constexpr std::string_view profile = "HeadView/Button_Figure";

/// The routes of one feature, a screen after those that lie on the way to it.
struct Feature {
    std::string_view name;
    std::vector<Route> routes;
};

/// In the order of the tour.
std::span<const Feature> features();

std::vector<Route> bagRoutes();
std::vector<Route> shopRoutes();
std::vector<Route> taskRoutes();
std::vector<Route> drawRoutes();
std::vector<Route> composeRoutes();
std::vector<Route> profileRoutes();
std::vector<Route> cityRoutes();
std::vector<Route> formationRoutes();
std::vector<Route> campaignRoutes();
std::vector<Route> adventureRoutes();
std::vector<Route> bossRoutes();
std::vector<Route> towerRoutes();
std::vector<Route> arenaRoutes();
std::vector<Route> campRoutes();
std::vector<Route> contestRoutes();
std::vector<Route> crossRoutes();
std::vector<Route> bigWorldRoutes();
std::vector<Route> islandRoutes();
std::vector<Route> activityRoutes();
std::vector<Route> limitedRoutes();
std::vector<Route> luckyStarRoutes();
std::vector<Route> hatchRoutes();
std::vector<Route> monopolyRoutes();
std::vector<Route> friendRoutes();
std::vector<Route> chatRoutes();
std::vector<Route> mailRoutes();
std::vector<Route> redbagRoutes();
std::vector<Route> guildRoutes();

}  // namespace gb::bench
