#pragma once

#include "conf/item_record.h"

// What the compose workshop takes.

namespace gb {

inline constexpr int lowestStarDownQuality = 6;

/// Nothing has been spent on the card or the piece.
bool isUntouched(const ItemRecord& item);
/// Whether a card or a piece may be offered for composing, or for star-down. It may still need a rebirth.
bool mayCompose(const ItemRecord& item);
bool mayStarDown(const ItemRecord& item);

using ItemsByQuality = std::map<int, ItemList>;

/// Those of the bag's items of a kind that pass the test.
ItemsByQuality workshopCandidates(int kind, bool (*test)(const ItemRecord&));
/// Sorts every quality that has five or more, the least raised first, and returns its first five if they are
/// all untouched.
ItemsByQuality searchAutoGroups(ItemsByQuality& candidates);
/// The bag's stacks of crystals that can be cast.
ItemList castableCrystals();

}  // namespace gb
