#pragma once

#include <cstdint>
#include <optional>

#include "conf/jump.h"
#include "frame/view_name.h"

namespace gb {

struct ItemRecord;

// The one road by which a folder, the shared parts too, reaches a screen of a folder above it. The
// navigation's sources define these; its headers include no other feature, so that every folder may include
// them.

/// A stage of the campaign.
struct ChapterJump {
    int chapter = 0;
    /// The difficulty: 2 normal, 3 elite, 7 nightmare.
    int level = 0;
    /// The stage's position in its chapter.
    int index = 0;
};

/// The screens that folders below theirs open, find or close. Each stands for its screen's own constant,
/// which the navigation alone includes, and a test holds every one to a view that its feature adds.
enum class Screen {
    arena,
    campaignChapter,
    contestComparison,
    contestGroups,
    contestWinners,
    contestWinnerRanks,
    crossLadderRanks,
    dailyDungeon,
    dailyDungeonRewards,
    friendCard,
    fruitTree,
    guessingAwards,
    guildCreation,
    guildDungeonRewards,
    guildList,
    islandChoice,
    islands,
    islandSpeedUp,
    limitedHub,
    role,
    shopPurchase,
    workshop,
    /// Stays last.
    count
};
/// Its key, by which tables name it, and its path, under which it is opened, found and closed.
const AnyViewName& nameOf(Screen screen);

/// Opens the screen that a table's jump record names, and takes its follow-up steps.
void G_GoToView(const JumpRecord& jump);
/// Opens the recharge page; `diamonds` picks the tier that covers that many.
void G_GoReCharge(int64_t diamonds = 0);
/// Asks the server for the stamina offer, whose reply opens the dialog.
void G_GoBuyTili();
/// Shows that stage, loading its chapter first if need be.
void G_GotoChapter(const ChapterJump& jump);
/// The second half of that, once the chapter is known.
void G_GotoChapterPrepare();
/// An activity's screen in the main activity hub, once the server says which activities are open.
void openActivity(int id);
/// An activity's screen in the limited hub, likewise; with no `id`, the hub at its first screen.
void openLimitedActivity(std::optional<int> id = std::nullopt);
/// The limited hub at the day's single recharges, by their own switch.
void openEverySingle();
/// The rebirth of a card or a piece, which takes back its growth.
void openRebirth(const ItemRecord& record);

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
