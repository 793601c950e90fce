#pragma once

#include <cstdint>

#include "conf/jump.h"

namespace gb {

/// Opens the screen that a table's jump record names, and takes its follow-up steps.
void G_GoToView(const JumpRecord& jump);
/// Opens the recharge page; `diamonds` picks the tier that covers that many.
void G_GoReCharge(int64_t diamonds = 0);
/// Asks the server for the stamina offer, whose reply opens the dialog.
void G_GoBuyTili();

/// Back to the city, on tab 1.
void G_mainView();
/// Back to the guild hall, with the guild's cached record.
void G_MainGuild();
/// Asks for the dice board's state, which reaches the board while it is open.
void G_refreshMonoView();
/// Takes the highlight off the tabs.
void G_setMaintopinit();
/// The lineup page with its runes shown, from wherever the player is.
void showLineupRunes();

/// A stage of the campaign.
struct ChapterJump {
    int chapter = 0;
    /// The difficulty: 2 normal, 3 elite, 7 nightmare.
    int level = 0;
    /// The stage's position in its chapter.
    int index = 0;
};
/// Shows that stage, loading its chapter first if need be.
void G_GotoChapter(const ChapterJump& jump);
/// The second half of that, once the chapter is known.
void G_GotoChapterPrepare();
/// Returns to the screen from which the player went looking for a material.
void G_BackToMaterial();

/// Leaves a battle for the screen of its mode: 1 the campaign, 2 the arena.
void G_FightFromEnd(int kind);
/// Starts the scripted first battle.
void G_EnterNewerFight();

/// Empties the player's data and stops the one-second tick, before a new login.
void G_RestGame();

}  // namespace gb
