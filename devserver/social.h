#pragma once

#include <list>

#include "devserver/role.h"
#include "message/mail.h"

// What chat, friends and mail share in the stand-in: finding the other players, and the mailbox.

namespace gb::dev {

/// A player or a bot; null for an unknown id or name.
Role* findPlayer(Id64 id);
Role* findPlayerByName(std::string_view name);
/// Every player that is saved, the bots aside.
std::list<Role>& players();

/// Seconds since the player was last seen; 0 online.
int secondsOffline(const Role& player);

/// Puts a mail into a player's box; a bot's box takes nothing.
void deliverMail(Role& addressee, MailRecord mail);
/// Null when the player's box has no mail of that id.
const MailRecord* findMail(Role& addressee, Id64 id);

/// Makes two players friends, whoever asked.
void befriend(Role& first, Role& second);
bool isFriendOf(Role& role, Id64 other);
const std::vector<Id64>& friendsOf(Role& role);

/// Characters, a face code counting as its four; and the number of face codes.
int characters(std::string_view text);
int faces(std::string_view text);

}  // namespace gb::dev
