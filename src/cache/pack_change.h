#pragma once

#include "conf/item_record.h"

namespace gb {

struct ItemInfo;
struct PackChange;

/// What a bag push touched, as far as screens care.
struct PackChangeSummary {
    bool equipmentChanged = false;
    /// A piece that was worn has been replaced or taken off.
    bool wornPieceChanged = false;
    bool runesChanged = false;
};

/// Routes each pushed record to its store, and counts what is new.
PackChangeSummary applyPackChange(const PackChange& change);
/// The same for one rune. A record of any other store is passed over.
void applyRuneChange(const ItemInfo& rune);

}  // namespace gb
