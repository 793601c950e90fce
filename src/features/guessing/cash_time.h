#pragma once

#include "conf/lottery/cash.h"

namespace gb {

/// The guessing game's clock: the server's time as seconds after the device's local midnight.
int cashTimeOfDay();

/// The day's periods, from the settings.
CashSchedule cashSchedule();

/// From the day's start until the last period closes: the game's badge counts then.
bool inCashWindow();

}  // namespace gb
