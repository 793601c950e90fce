#pragma once

#include "conf/item_record.h"
#include "message/records.h"

namespace gb {

/// A later entry with the same id wins.
PropertyMap vector2table(const PropertyList& properties);

/// The record for an item that has come off the wire.
ItemPtr makeItem(const ItemInfo& info);

/// Whether a shop marks the item as a piece: a fragment, or a rune.
bool G_isSui(int mId);

/// Null when the slot is empty.
ItemPtr itemAt(const ItemsBySlot& items, int index);

}  // namespace gb
