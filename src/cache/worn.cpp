/*
 * Works out which pieces a seat wears, whether they form a suit, and which bag pieces would
 * improve the seat, without moving any item. checkEquipOne copies the seat's pieces, gathers
 * candidates by part and calls getEquipByPart until no part is wanted. Each pass settles the
 * highest quality left and writes its picks into that copy, so later passes build on them.
 * Candidate lists must be non-empty and sorted best first, since their front is read as the best.
 */
#include "cache/worn.h"

#include <set>

#include "cache/card_stats.h"
#include "cache/equipment.h"
#include "cache/lineup.h"
#include "cache/pack.h"
#include "cache/registry.h"
#include "cache/rune.h"

namespace gb {
namespace {

int partOf(const ItemRecord& piece) {
    return itemRowOf(piece.mId).part.value_or(1);
}

int powerOf(const ItemRecord& piece) {
    return piece.propertys.get(property_index::POWER);
}

/// 0 for none.
int suitOf(int mId) {
    return itemRowOf(mId).suit_id.value_or(0);
}

bool isWorn(const ItemRecord& piece) {
    return piece.index >= slot_range::wornEquipment;
}

bool wearsSuit(const ItemsBySlot& worn, int mId) {
    const auto matches = [mId](const auto& entry) { return suitOf(entry.second->mId) == suitOf(mId); };
    // Suit 0 is ruled out first, or two pieces without a suit would count as a pair. The item
    // itself counts if it is worn.
    return suitOf(mId) != 0 && std::ranges::count_if(worn, matches) > 1;
}

/// The bag's candidates, best first, for each part that could be improved.
using Wanted = std::map<int, ItemList>;

int bestQuality(const ItemList& candidates) {
    return itemQualityOf(candidates.front()->mId);
}

/// For each suit of that quality, the strongest piece at hand of each part.
std::map<int, ItemsBySlot> suitsAtHand(int quality, const Wanted& wanted, const ItemsBySlot& worn) {
    std::map<int, ItemsBySlot> suits;
    const auto consider = [&](const ItemPtr& piece) {
        if (suitOf(piece->mId) == 0 || itemQualityOf(piece->mId) != quality) return;
        ItemPtr& best = suits[suitOf(piece->mId)][partOf(*piece)];
        if (!best || powerOf(*piece) > powerOf(*best)) best = piece;
    };
    // Worn pieces go first and only greater power replaces them, so a bag piece of equal power
    // does not displace one.
    for (const auto& [part, piece] : worn) consider(piece);
    for (const auto& [part, candidates] : wanted) std::ranges::for_each(candidates, consider);
    return suits;
}

/// The largest suit, then the strongest, then one that is worn already. Empty unless it has two pieces.
ItemsBySlot bestSuit(const std::map<int, ItemsBySlot>& suits) {
    const auto merit = [](const ItemsBySlot& suit) {
        int64_t power = 0;
        bool anyWorn = false;
        for (const auto& [part, piece] : suit) {
            power += powerOf(*piece);
            anyWorn |= isWorn(*piece);
        }
        // Tuples compare from the left: three pieces beat two whatever their power, and being worn
        // only breaks a tie.
        return std::tuple(suit.size(), power, anyWorn);
    };
    ItemsBySlot best;
    for (const auto& [id, suit] : suits) {
        if (suit.size() > 1 && merit(suit) > merit(best)) best = suit;
    }
    return best;
}

/// Settles every wanted part of the highest quality, and returns what is to be taken from the bag.
ItemList getEquipByPart(Wanted& wanted, ItemsBySlot& worn) {
    int top = 0;
    for (const auto& [part, candidates] : wanted) top = std::max(top, bestQuality(candidates));

    ItemsBySlot chosen = bestSuit(suitsAtHand(top, wanted, worn));
    const auto rank = [](const ItemPtr& piece) {
        return std::pair(itemQualityOf(piece->mId), powerOf(*piece));
    };
    for (const auto& [part, candidates] : wanted) {
        // The contains test must come first, since worn[part] would insert a null piece. Quality
        // outranks power: a worn (4, 900) gives way to (5, 100), while an equal pair stays.
        const bool improves = !worn.contains(part) || rank(worn[part]) < rank(candidates.front());
        // emplace leaves alone a part that the suit has filled, even if a stronger single piece is
        // at hand.
        if (bestQuality(candidates) == top && improves) chosen.emplace(part, candidates.front());
    }
    // Parts of the top quality go even when nothing improved them, so each call shrinks wanted and
    // the caller's loop ends.
    std::erase_if(wanted, [&](const auto& entry) {
        return chosen.contains(entry.first) || bestQuality(entry.second) == top;
    });

    ItemList fromBag;
    for (const auto& [part, piece] : chosen) {
        worn[part] = piece;
        // A suit may include pieces already on the seat, which need no move.
        if (!isWorn(*piece)) fromBag.push_back(piece);
    }
    return fromBag;
}

}  // namespace

WornItems wornEquipment() {
    WornItems worn;
    // Indexing creates an empty entry, so a seat that wears nothing is still present.
    for (int seat = 1; seat <= seatCount; ++seat) worn[seat];
    for (const auto& [index, piece] : cache().Equipment->getEquitpmentDataInfo())
        worn[seatOfWearIndex(index)][partOf(*piece)] = piece;
    return worn;
}

bool G_isSuitonWear(int mId, int seat) {
    return wearsSuit(wornEquipment()[seat], mId);
}

void sortBestFirst(ItemList& pieces) {
    std::ranges::stable_sort(pieces, std::greater(), [](const ItemPtr& piece) {
        // The id is negated because the sort is descending: of 101 and 102, -101 is greater and
        // comes first.
        return std::tuple(itemQualityOf(piece->mId), powerOf(*piece), -piece->mId);
    });
}

ItemList G_autoSearchEquipment(int part) {
    ItemList pieces;
    for (const auto& [index, piece] : cache().Pack->getTypePackInfo(pack_type::EQUIPMENT)) {
        if (partOf(*piece) == part) pieces.push_back(piece);
    }
    sortBestFirst(pieces);
    return pieces;
}

ItemList checkEquipOne(int seat) {
    ItemsBySlot worn = wornEquipment()[seat];
    Wanted wanted;
    for (int part = 1; part <= partCount; ++part) {
        ItemList candidates = G_autoSearchEquipment(part);
        if (candidates.empty()) continue;
        // Equal quality still qualifies, since a suit or more power may improve the part.
        if (!worn.contains(part) || itemQualityOf(worn[part]->mId) <= bestQuality(candidates))
            wanted[part] = std::move(candidates);
    }
    ItemList chosen;
    while (!wanted.empty()) std::ranges::copy(getEquipByPart(wanted, worn), std::back_inserter(chosen));
    return chosen;
}

bool G_isRuneSuit(const ItemRecord& rune) {
    return wearsSuit(cache().Rune->getUseinfoVec()[seatOfWearIndex(rune.index)], rune.mId);
}

bool G_isRuneForCard(int seat) {
    WornItems worn = cache().Rune->getUseinfoVec();
    std::set<std::optional<int>> attributes;
    // Runes without an attribute share the empty optional and count as one kind. If the seat is
    // bare, any bag rune will do.
    for (const auto& [slot, rune] : worn[seat]) attributes.insert(itemRowOf(rune->mId).att_type);
    return std::ranges::any_of(cache().Rune->getPackinfo(), [&attributes](const ItemPtr& rune) {
        return !attributes.contains(itemRowOf(rune->mId).att_type);
    });
}

bool isRuneSlotOpen(int slot, const ItemRecord& card) {
    constexpr int stepsForThirdSlot = 5;
    constexpr int firstSlotOfAStage = 4;
    if (slot <= 2 || G_is7sCard(card.mId)) return true;
    if (slot == 3) return cardStage(card) >= 1 || cardStep(card) >= stepsForThirdSlot;
    // Slot 4 needs stage 1, slot 5 stage 2 and slot 6 stage 3, as 3 > 6 - 4.
    return cardStage(card) > slot - firstSlotOfAStage;
}

}  // namespace gb
