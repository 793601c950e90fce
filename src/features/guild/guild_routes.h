#pragma once

namespace gb {

/// Ties the guild proxy's news to the screens of the dungeon, its rewards, log and rankings, the prayer, the
/// tech cups and the shop: which a reply opens, and which it redraws while they are open.
void connectGuildScreens();

}  // namespace gb
