#pragma once

#include "cache/card_stats.h"

namespace gb {

/// A spare card, or one unit of an experience stone.
struct Material {
    ItemRecord item;
    /// Which unit of the stone's stack, from 1; 0 for a card.
    int unit = 0;
    /// A stone that the server is to buy.
    bool toBuy = false;

    bool isStone() const { return unit > 0; }
    /// For a card, without what it has gathered inside its level.
    int exp() const { return isStone() ? itemRowOf(item.mId).exp : cardExpAt(item, cardLevel(item)); }
    bool operator==(const Material& other) const {
        return item.index == other.item.index && unit == other.unit;
    }
};

using Materials = std::vector<Material>;

inline constexpr size_t materialSlots = 5;

/// The cards that are neither fielded nor partners.
Materials spareCards();
/// The units of the stones that the player owns, weakest first: every one, or the first `most`.
Materials stoneUnits(size_t most = SIZE_MAX);

}  // namespace gb
