#pragma once

#include <cstdint>

#include "conf/jump.h"
#include "features/common/jumps.h"

namespace gb {

/// Opens the screen that a table's jump record names, and takes its follow-up steps.
void G_GoToView(const JumpRecord& jump);
/// Opens the recharge page; `diamonds` picks the tier that covers that many.
void G_GoReCharge(int64_t diamonds = 0);
/// Asks the server for the stamina offer, whose reply opens the dialog.
void G_GoBuyTili();

/// Back to the city, on tab 1.
void G_mainView();
/// Takes the highlight off the tabs.
void G_setMaintopinit();
/// Opens the hub as the page and taps the tile of a `hub_mode`.
void openHubMode(int mode);
/// The notices of the game, as they come after the login.
void showNotices();
/// The lineup page with its runes shown, from wherever the player is.
void showLineupRunes();

/// Returns to the screen from which the player went looking for a material.
void G_BackToMaterial();

/// Starts the scripted first battle.
void G_EnterNewerFight();

/// Empties the player's data and stops the one-second tick, before a new login.
void G_RestGame();

}  // namespace gb
