#pragma once

#include "conf/item_record.h"

namespace gb {

// The detail screens, for looking only. A `bare` item is shown as the table defines it, not as anybody holds
// it.

/// The details that suit the item's kind, bare.
void G_openItem(int mId);
void G_OpenEquip(const ItemRecord& item, bool bare = false);
void G_OpenRun(const ItemRecord& rune);
void G_OpenMaterial(const ItemRecord& item);

/// The details of a held item; for a fragment, of what it makes.
void showHeldItem(const ItemRecord& item);

/// Asks whether to go to the bag's cards.
void G_GotoPack(const std::string& question);

}  // namespace gb
