#pragma once

namespace gb {

/// Has a phone show the reminders of the table `push_config` whose time is still to come.
void G_Init_PushMsg___();

}  // namespace gb
