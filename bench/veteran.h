#pragma once

#include <set>
#include <span>

#include "support/journey.h"

namespace gb::bench {

/// The taps that lead from the city to a screen.
struct Route {
    std::string_view screen;
    std::vector<std::string_view> taps;
    /// A console line that puts the veteran where the taps lead to the screen, given before them.
    std::string_view command = {};
};

/// A screen comes after those that lie on the way to it.
std::span<const Route> tour();

/// The veteran, logged in and standing in the city.
class Veteran : public Journey {
public:
    Veteran();

    using Journey::edit;
    using Journey::server;

    /// Returns the processor time, in milliseconds, that the client has spent on the last tap and on the
    /// frames after it, until the screen has its replies and has faded in.
    double open(const Route& route);
    void returnToCity();
    /// Enters a battle of six against six, skips to its end, and comes back to the city.
    void watchBattle(int seed);
    /// Draws the stage into the window.
    void show();

private:
    void TestBody() override {}

    std::set<std::string> cityScreens_;
};

}  // namespace gb::bench
