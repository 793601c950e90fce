#pragma once

#include "conf/item_record.h"

// Equipment and runes belong to a seat of the lineup, and stay when its card changes.

namespace gb {

/// A seat has as many parts to equip as it has rune slots.
inline constexpr int partCount = 6;

/// `store` is `slot_range::wornEquipment` or `wornRunes`.
constexpr int wearIndex(int store, int seat, int part) {
    return store + seat * 1000 + part;
}
constexpr int seatOfWearIndex(int index) {
    return index / 1000 % 10;
}
constexpr int slotOfWearIndex(int index) {
    return index % 10;
}

/// By seat, and then by part or by rune slot.
using WornItems = std::map<int, ItemsBySlot>;

/// It has all six seats.
WornItems wornEquipment();
/// Whether two or more pieces on the seat are of that item's suit.
bool G_isSuitonWear(int mId, int seat);
/// By quality, then power, then the lower item id.
void sortBestFirst(ItemList& pieces);
/// The bag's equipment for a part, best first.
ItemList G_autoSearchEquipment(int part);
/// What the one-key button would put on a seat: the best quality for each part, and suits before power.
ItemList checkEquipOne(int seat);

/// Whether another rune on its seat is of a worn rune's suit.
bool G_isRuneSuit(const ItemRecord& rune);
/// Whether the rune bag has a rune of an attribute that the seat does not wear yet.
bool G_isRuneForCard(int seat);
/// Slots 3 to 6 open as the seat's card evolves.
bool isRuneSlotOpen(int slot, const ItemRecord& card);

}  // namespace gb
