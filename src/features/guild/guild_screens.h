#pragma once

#include "message/guild.h"

// What the guild's replies do to the hall, the guild list, the members page and the notice screens. Each
// touches only screens that are open, unless it says that it opens one.
namespace gb::guild_screens {

void redrawHall();
void renamed(const GuildRenameReply& reply);
void closeRename();

/// Opens the guild list, or redraws it; `withList` false shows it empty.
void showGuildList(bool withList);
bool guildListOpen();
void redrawGuildRow(int row);
void closeFounding();
/// The player has been taken into a guild while looking for one.
void joinedGuild();

void showMembers();
void showApplicants();
void removeApplicant(Id64 roleId, int decision);
void removeMember(Id64 roleId);
void closeAppointment();

void showNews();
void showJoinSettings(const GuildJoinSettingsReply& reply);
void closeJoinSettings();

/// Whether the city is the scene shown, and not a battle.
bool inCity();
/// Closes every guild screen and pop-up.
void closeAll();

}  // namespace gb::guild_screens
