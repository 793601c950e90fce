#pragma once

#include "conf/item_record.h"

namespace gb {

struct RuneLevelRow;

/// A rune, and the runes of the bag that the player has chosen to feed it.
struct RuneFeed {
    ItemRecord target;
    /// In the order of choice.
    ItemList select;

    /// Null at the highest level.
    const RuneLevelRow* nextLevel() const;
    /// What the chosen runes are worth.
    int64_t addexp() const;
    /// What the target lacks for its next level, before any feeding.
    int next_need() const;
    bool has(const ItemRecord& rune) const;
    bool isFull() const;
    /// Whether more experience would be of use. If not, says why.
    bool checkmax() const;
    /// Adds the cheapest common runes, or says why it can't.
    void autoFill();
};

/// The rune bag, the cheapest first.
ItemList runesToFeed();

}  // namespace gb
