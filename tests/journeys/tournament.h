#pragma once

#include "conf/activity/active.h"
#include "features/contest/contest_view.h"
#include "support/journey.h"

namespace gb {

/// Enters the tournament through the hub at a stage that the stand-in is told.
class TournamentJourney : public Journey {
protected:
    ContestView& enter(int stage) {
        loginAs("veteran");
        command(fmt::format("contest {}", stage));
        tap("MainTopLayerView/Tab_5");
        tap(fmt::format("Tile_{}", int(hub_mode::tournament)));
        return view(_viewname::CONTEST_MAIN);
    }

    /// The seat at a ring position.
    static std::optional<ContestUser> atPosition(const ContestView& screen, int pos) {
        for (int seat = 1; seat <= int(screen.seats().size()); ++seat)
            if (screen.positionOf(seat) == pos) return screen.seats()[seat - 1];
        return {};
    }

    /// Brings the next pair to the front, with a swipe above the seats.
    void swipeLeft() {
        const float y = screenSize().height * 0.8f;
        drag({560, y}, {160, y});
        run(1);
    }
};

}  // namespace gb
