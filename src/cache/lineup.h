#pragma once

#include <set>
#include <string>

#include "conf/item_record.h"

// The lineup has no record of its own: it is read from the properties of the cards in the bag.

namespace gb {

struct IntimacyRow;

/// There are as many seats, places on the grid and partner slots.
inline constexpr int seatCount = 6;

// Each counts from 1, and is 0 for a card that has none.
inline int seatOf(const ItemRecord& card) {
    return card.propertys.get(item_property::battleSlot);
}
inline int placeOf(const ItemRecord& card) {
    return card.propertys.get(item_property::gridPosition);
}
inline int partnerSlotOf(const ItemRecord& card) {
    return card.propertys.get(item_property::partnerSlot);
}

/// The item id that all cards of one creature share. A kind stands once among seats and partners.
int kindOf(int mId);
/// The kinds of those `cards` that have a seat or a partner slot.
std::set<int> kindsTakenBy(const ItemList& cards);

/// By seat.
ItemList battleCards();
ItemList partnerCards();
/// Null when the slot is empty.
ItemPtr partnerIn(int slot);
/// The cards that could be given a seat or a partner slot.
ItemList freeCards();
int openSeatCount(int level);
bool isPartnerSlotOpen(int slot, int level);
int partnerSlotLevel(int slot);

struct Bond {
    int partnerKind = 0;
    std::string name;
    /// The bonus in words.
    std::string plus;
};

/// Null for a card without bonds.
const IntimacyRow* intimacyOf(int mId);
std::vector<Bond> bondsOf(int mId);
/// Whether a card of that item's kind has a seat or a partner slot.
bool G_CheckFriend_qm(int mId);
/// How many of a card's bonds are lit.
int G_CountQM(int mId, bool fieldedOnly = false);
/// Whether any card could become a partner.
bool G_CheckFriend();

/// A bond of a battle card that some other card lights.
struct LitBond {
    int battleCardId = 0;
    std::string name;
};
std::vector<LitBond> bondsLitBy(int mId);

}  // namespace gb
