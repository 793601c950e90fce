#pragma once

#include <span>

#include "cache/card_stats.h"
#include "cache/worn.h"

// What the tables and the stores say of a piece of equipment.

namespace gb {

inline constexpr int refiningOpenLevel = 20;

inline bool isWornPiece(const ItemRecord& piece) {
    return piece.index > slot_range::wornEquipment && piece.index < slot_range::runeBag;
}
inline int strengthenLevel(const ItemRecord& piece) {
    return piece.propertys.get(item_property::strengthenLevel);
}
inline int refineLevel(const ItemRecord& piece) {
    return piece.propertys.get(item_property::refineLevel);
}
/// Whether something has been spent on it, so that it should be reborn before it is consumed.
inline bool isRaisedPiece(const ItemRecord& piece) {
    return strengthenLevel(piece) > 0 || refineLevel(piece) > 0;
}
inline bool canGrow(const ItemRecord& piece) {
    return itemQualityOf(piece.mId) >= lowestGrowingQuality;
}
/// A copy at other levels.
ItemRecord pieceAt(ItemRecord piece, int strengthened, int refined);

int strengthenCap(const ItemRecord& piece, int playerLevel);
/// The gold for the next level.
int strengthenPrice(const ItemRecord& piece);
int refinePrice(const ItemRecord& piece);

/// The property ids of the stats that a part carries besides power; empty for what is no part.
std::span<const int> statsOfPart(int part);
StatSum G_getEquipPro(const ItemRecord& piece);
/// The item's own stats with the bonus of its strengthening, and the bonus of its refining alone.
PropertyMap strengthenedStats(const ItemRecord& piece);
PropertyMap refineBonus(const ItemRecord& piece);

/// The bag's pieces of a part, the weakest first and then by item id.
ItemList refineMaterials(int part);

/// The next item (`direction` 1) or the one before (-1), seat by seat and round the ends. Null when nothing
/// is worn.
ItemPtr wornBeside(const WornItems& worn, int wearIndex, int direction);

}  // namespace gb
