#pragma once

#include "devserver/battle/simulator.h"
#include "devserver/role.h"

namespace gb::dev {

/// The card property behind `Fighter::reviveChance`. No screen shows it.
inline constexpr int reviveChanceProperty = 128;

/// The role's fielded cards, each at its place on the grid.
Army armyOf(Role& role);
/// A card of that combat power, shared between attack and hit points as its row shares them.
Fighter monster(int cardId, int place, int64_t power);
/// Monsters on places 1, 2 and so on that share `power` evenly. A card id of 0 leaves its place empty.
Army monsters(std::span<const int> cardIds, int64_t power);

/// The role's lineup against `enemies`. The record is kept, and the console's `battle win|lose` and
/// `forceRecord` decide the next one.
FightReport fight(Role& role, const Army& enemies, const BattleRules& rules = {});
void forceRecord(Role& role, FightReport report);
/// A battle between two other players' lineups that ends as it is told to, the same each time for one seed.
/// It is not kept.
FightReport exhibition(Role& attacker, Role& defender, bool attackerWins, uint64_t seed);
/// A battle between two lineups as they stand, the same each time for one seed. It is not kept.
FightReport exhibition(Role& attacker, Role& defender, uint64_t seed);

/// One of the role's latest battles, whose ids count from 1. Null when it is not kept.
const FightReport* pastRecord(Role& role, Id64 id);
Id64 lastRecordId(Role& role);
/// Names the two sides of the latest record, for its replays.
void nameLastRecord(Role& role, std::string attacker, std::string defender);
/// The two sides of a kept record: as named, or else the role and the strongest bot.
std::pair<std::string, std::string> recordSides(Role& role, Id64 id);

}  // namespace gb::dev
