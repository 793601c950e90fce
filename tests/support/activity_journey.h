#pragma once

#include "support/journey.h"

namespace gb {

/// A journey through the activity hubs: the main hub from the tab bar, the limited hub from the city,
/// their entries, and the reward pop-up that a claim opens.
class ActivityJourney : public Journey {
protected:
    void openHub();
    /// Opens the main hub first when it is closed.
    void openEntry(int id);
    /// Opens the limited hub first when it is closed, from the city.
    void openLimitedEntry(int id);
    /// Waits for the reward pop-up and closes it.
    void closeRewards();
    static int property(int id);
};

}  // namespace gb
