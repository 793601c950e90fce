#pragma once

#include <cstdint>

#include "conf/item_record.h"

namespace gb {

struct RuneLevelRow;

/// The property that holds a rune's experience towards its next level.
inline constexpr int runeExperience = 316;

int levelOfRune(const ItemRecord& rune);
/// Null beyond the rune's highest level.
const RuneLevelRow* runeLevelRow(const ItemRecord& rune, int level);

/// All the experience that a rune holds, which is what it is worth as food.
int64_t G_ExpofRune(const ItemRecord& rune);
/// The level that it reaches with `extra` more.
int G_CanUptolv(const ItemRecord& rune, int64_t extra);
/// The rune at a level, with the stats and the power that the tables give it there.
ItemRecord G_CalculateRunePro(ItemRecord rune, int level);
int64_t goldToFeed(int64_t experience);

}  // namespace gb
