/*
 * Reads the server's time and the configured periods afresh on each call, so a caller comparing
 * several things should take the time once.
 */
#include "features/guessing/cash_time.h"

#include "cache/player.h"
#include "cache/registry.h"
#include "conf/registry.h"
#include "engine/base/clock.h"

namespace gb {

int cashTimeOfDay() {
    return wallClock().timeOfDay(cache().Player->getSeverTime());
}

CashSchedule cashSchedule() {
    return conf().CashConf->schedule();
}

bool inCashWindow() {
    return cashSchedule().inPlayWindow(cashTimeOfDay());
}

}  // namespace gb
