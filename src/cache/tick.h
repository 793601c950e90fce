#pragma once

#include "engine/base/callback.h"
#include "engine/scene/scheduler.h"

namespace gb {

/// Keeps the client's copy of every clock and countdown moving between two words from the server.
/// It sends nothing and calls no screen: screens read the values when they refresh.
class OneSecondTick : public Owner {
public:
    /// Starting it again changes nothing.
    void start();
    void stop();

    /// Counts the whole seconds since its last run, and moves everything by them.
    void G_onesecond();

private:
    int64_t countSeconds();

    Timer g_timer_id;
    /// The device's time at the last run that counted; 0 before the first.
    int64_t g_timer_com = 0;
};

OneSecondTick& oneSecondTick();

}  // namespace gb
