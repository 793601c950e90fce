#pragma once

#include "devserver/role.h"

namespace gb::dev {

inline constexpr int lineupSize = 6;

/// The card of each career, from 1.
inline const std::vector<int> starters{231005003, 231005001, 231005013};

/// Gives the role a new card, at that place in the lineup and on the grid.
ItemRecord& field(Role& role, int mId, int place);

/// Fields cards of that level, each of another kind, passing over the `skipped` best kinds.
void fieldTeam(Role& role, int size, int level, int skipped = 0);

/// The id of the percentage that raises a stat.
constexpr int percentOf(int stat) {
    return stat + 100;
}
/// For `onChange` hooks that follow the cards' own: adds flat stats, then percentages of what
/// `unraisedStats` leaves out, and the power of both.
void addBonuses(Role& role, ItemRecord& card, const PropertyMap& bonuses);

}  // namespace gb::dev
