#pragma once

#include "devserver/role.h"

namespace gb::dev {

/// The other players: a few fixed roles with lineups, strongest first. They are never saved.
std::span<Role> bots();
/// Null when no bot has that id.
Role* findBot(Id64 id);
bool isBotName(std::string_view name);
/// A bot's number, from 1, strongest first; 0 for a player.
uint32_t botNumber(const Role& player);

}  // namespace gb::dev
