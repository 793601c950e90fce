/*
 * Works out who is fielded, who is a partner and which bonds are lit, afresh on each call from the
 * cards in the bag. Nothing is kept here, so a changed card property shows in the next answer.
 * Cards are compared by kind rather than by item id, because several ids can share one type_id.
 */
#include "cache/lineup.h"

#include "cache/card_stats.h"
#include "cache/pack.h"
#include "cache/registry.h"
#include "conf/formation/lineup.h"
#include "conf/registry.h"
#include "conf/sys.h"

namespace gb {
namespace {

ItemList allCards() {
    ItemList cards;
    for (const auto& [index, card] : cache().Pack->getTypePackInfo(pack_type::SPRITE)) cards.push_back(card);
    return cards;
}

/// The first six cards that have such a position, in its order.
ItemList cardsWith(int (*position)(const ItemRecord&)) {
    ItemList cards = allCards();
    // A position of 0 means none, so those cards go before the sort; otherwise they would come
    // first and use up the six places.
    std::erase_if(cards, [position](const ItemPtr& card) { return position(*card) <= 0; });
    std::ranges::stable_sort(cards, {}, [position](const ItemPtr& card) { return position(*card); });
    cards.resize(std::min<size_t>(cards.size(), seatCount));
    return cards;
}

}  // namespace

int kindOf(int mId) {
    const int kind = itemRowOf(mId).type_id;
    // An item without a type_id is its own kind.
    return kind ? kind : mId;
}

std::set<int> kindsTakenBy(const ItemList& cards) {
    std::set<int> kinds;
    for (const ItemPtr& card : cards) {
        if (isFielded(*card) || isPartner(*card)) kinds.insert(kindOf(card->mId));
    }
    return kinds;
}

ItemList battleCards() {
    return cardsWith(seatOf);
}

ItemList partnerCards() {
    return cardsWith(partnerSlotOf);
}

ItemPtr partnerIn(int slot) {
    for (const ItemPtr& card : partnerCards()) {
        if (partnerSlotOf(*card) == slot) return card;
    }
    return nullptr;
}

ItemList freeCards() {
    ItemList cards = allCards();
    // A spare copy of a placed card is not free either: with two cards of one kind and one of them
    // seated, both drop out.
    const std::set<int> taken = kindsTakenBy(cards);
    std::erase_if(cards, [&taken](const ItemPtr& card) { return taken.contains(kindOf(card->mId)); });
    return cards;
}

int openSeatCount(int level) {
    int open = 0;
    for (int seat = 1; seat <= seatCount; ++seat) open += conf().Open->getLockLv(seat) <= level;
    return open;
}

int partnerSlotLevel(int slot) {
    return conf().Sys->getValue("xhb_hole_lev").at(slot).whole();
}

bool isPartnerSlotOpen(int slot, int level) {
    // The range is tested first, so a slot outside 1 to 6 never reaches the config lookup.
    return slot >= 1 && slot <= seatCount && level >= partnerSlotLevel(slot);
}

const IntimacyRow* intimacyOf(int mId) {
    const std::optional<int> id = itemRowOf(mId).qinmi_id;
    return id ? conf().CardIntimacy->getIntimacy(*id) : nullptr;
}

std::vector<Bond> bondsOf(int mId) {
    std::vector<Bond> bonds;
    const IntimacyRow* row = intimacyOf(mId);
    if (!row) return bonds;
    // The three lists run in parallel and the shortest sets the count: 3 ids with 2 names and 3
    // bonuses give 2 bonds.
    const size_t count = std::min({row->effect_ids.size(), row->effect_names.size(), row->plus.size()});
    for (size_t i = 0; i < count; ++i)
        bonds.push_back({kindOf(row->effect_ids[i]), row->effect_names[i], row->plus[i]});
    return bonds;
}

bool G_CheckFriend_qm(int mId) {
    return kindsTakenBy(allCards()).contains(kindOf(mId));
}

int G_CountQM(int mId, bool fieldedOnly) {
    // With `fieldedOnly`, a kind that is present only as a partner lights nothing.
    const std::set<int> present = kindsTakenBy(fieldedOnly ? battleCards() : allCards());
    const auto isLit = [&present](const Bond& bond) { return present.contains(bond.partnerKind); };
    return int(std::ranges::count_if(bondsOf(kindOf(mId)), isLit));
}

bool G_CheckFriend() {
    return !freeCards().empty();
}

// Looks from the other side: it searches the bonds of the seated cards for this item's kind. A
// card with two bonds to that kind adds two entries.
std::vector<LitBond> bondsLitBy(int mId) {
    std::vector<LitBond> lit;
    for (const ItemPtr& card : battleCards()) {
        for (const Bond& bond : bondsOf(kindOf(card->mId))) {
            if (bond.partnerKind == kindOf(mId)) lit.push_back({card->mId, bond.name});
        }
    }
    return lit;
}

}  // namespace gb
