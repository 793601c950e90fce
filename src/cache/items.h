#pragma once

#include "conf/item_record.h"
#include "message/records.h"

namespace gb {

/// A later entry with the same id wins.
PropertyMap vector2table(const PropertyList& properties);

/// The record for an item that has come off the wire.
ItemPtr makeItem(const ItemInfo& info);

/// The last record of each slot, in the order of the slots' first records: a record that a later one of
/// the same slot replaces is never made into an item.
std::vector<const ItemInfo*> lastOfEachSlot(const std::vector<ItemInfo>& records);

/// Whether a shop marks the item as a piece: a fragment, or a rune.
bool G_isSui(int mId);

/// Null when the slot is empty.
ItemPtr itemAt(const ItemsBySlot& items, int index);

}  // namespace gb
