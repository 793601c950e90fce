/*
 * Puts cards into the lineup and the partner slots, and gives fielded cards the bonuses of their
 * bonds. There is no separate table of positions: a card's own properties hold its seat, its place
 * and its partner slot, with zero for none, and `cardWith` searches the bag for them. The handlers
 * keep a position to one card, and a kind of card to one position among lineup and partners
 * together.
 */
#include "message/formation.h"
#include "cache/lineup.h"
#include "cache/worn.h"
#include "conf/formation/lineup.h"
#include "conf/registry.h"
#include "devserver/bots.h"
#include "devserver/cards.h"
#include "devserver/lineup.h"
#include "devserver/rules.h"

namespace gb::dev {
namespace {

using namespace formation_status;
using namespace item_property;

/// The card whose seat, place or partner slot is `position`; null when there is none.
ItemRecord* cardWith(Role& role, Id property, int position) {
    for (ItemRecord* card : role.items(slot_range::bag)) {
        // Zero marks a card without a position, so a search for 0 must find nothing instead of the
        // first such card.
        if (position > 0 && card->propertys.get(property) == position) return card;
    }
    return nullptr;
}

// With 1, 2 and 4 taken this gives 3. When all are taken it gives a number past the last, which
// `seat` refuses.
int lowestFree(Role& role, Id property) {
    int position = 1;
    while (cardWith(role, property, position)) ++position;
    return position;
}

std::set<int> kindsTaken(Role& role) {
    std::set<int> kinds;
    for (const ItemRecord* card : role.items(slot_range::bag)) {
        if (isFielded(*card) || isPartner(*card)) kinds.insert(kindOf(card->mId));
    }
    return kinds;
}

// Seat and place are cleared together, since a fielded card has both.
void bench(ItemRecord& card) {
    card.propertys[battleSlot] = card.propertys[gridPosition] = 0;
}

void seat(Role& role, ItemRecord& card, int seat, int place) {
    // This also refuses a card that is already fielded or a partner, because its own kind is then
    // in the set.
    require(!kindsTaken(role).contains(kindOf(card.mId)), kindTaken);
    require(seat >= 1 && seat <= seatCount && conf().Open->getLockLv(seat) <= role.level(), seatLocked);
    require(place >= 1 && place <= seatCount);
    require(!cardWith(role, battleSlot, seat) && !cardWith(role, gridPosition, place));
    card.propertys[battleSlot] = seat;
    card.propertys[gridPosition] = place;
}

void replace(Role& role, ItemRecord& card, int target) {
    ItemRecord& old = required(cardWith(role, battleSlot, target));
    const int place = placeOf(old);
    // The old card must go first: `seat` wants the seat and place free, and a card of the same
    // kind may then take over.
    bench(old);
    seat(role, card, target, place);
}

void move(Role& role, ItemRecord& card, int place) {
    require(isFielded(card) && place >= 1 && place <= seatCount);
    // Swaps with the card that stands there, so two cards don't share a place.
    if (ItemRecord* other = cardWith(role, gridPosition, place))
        other->propertys[gridPosition] = placeOf(card);
    card.propertys[gridPosition] = place;
}

LineupReply changeLineup(Role& role, const LineupRequest& request) {
    ItemRecord& card = cardIn(role, request.index);
    // The id must match the index, which catches a request made from an outdated view of the bag.
    require(card.mId == request.mid);
    switch (request.opType) {
        // `toIndex` is a seat here and a place in the next case; the other of the two is filled
        // with the lowest free number.
        case LineupOp::putInSeat: seat(role, card, request.toIndex, lowestFree(role, gridPosition)); break;
        case LineupOp::putAtPlace: seat(role, card, lowestFree(role, battleSlot), request.toIndex); break;
        case LineupOp::replace: replace(role, card, request.toIndex); break;
        case LineupOp::move: move(role, card, request.toIndex); break;
        case LineupOp::takeOff:
            require(isFielded(card) && placeOf(card) == request.toIndex);
            require(role.lineup().size() > 1, lastCard);
            bench(card);
            break;
        default: refuse(status::illegal);
    }
    return {};
}

PartnerReply changePartner(Role& role, const PartnerRequest& request) {
    ItemRecord& card = cardIn(role, request.packIndex);
    require(isPartnerSlotOpen(request.xhbIndex, role.level()), seatLocked);
    ItemRecord* old = cardWith(role, partnerSlot, request.xhbIndex);
    // Cleared before the check of kinds, so that the old partner doesn't block a new one of its
    // kind.
    if (old) old->propertys[partnerSlot] = 0;
    if (request.opType == PartnerOp::takeOff) {
        require(old == &card);
        return {};
    }
    // The operation must fit the slot: replace an occupied one, put into an empty one.
    require(request.opType == (old ? PartnerOp::replace : PartnerOp::put));
    require(!kindsTaken(role).contains(kindOf(card.mId)), kindTaken);
    card.propertys[partnerSlot] = request.xhbIndex;
    return {};
}

OtherSeatReply describeSeat(Role& asker, const OtherSeatRequest& request) {
    Role& owner = request.roleId == asker.profile().id ? asker : required(findBot(request.roleId));
    const auto wornThere = [&](int store) {
        std::vector<ItemInfo> worn = owner.itemInfos(store);
        std::erase_if(worn,
                      [&](const ItemInfo& item) { return seatOfWearIndex(item.index) != request.fIndex; });
        return worn;
    };
    const std::vector<ItemInfo> bag = owner.itemInfos(slot_range::bag);
    const int index = required(cardWith(owner, battleSlot, request.fIndex)).index;
    // The index came from a card in this same bag, so the search finds it and the result can be
    // dereferenced.
    return {.cardInfo = *std::ranges::find(bag, index, &ItemInfo::index),
            .equipInfos = wornThere(slot_range::wornEquipment),
            .fwInfos = wornThere(slot_range::wornRunes)};
}

// Partners count as present and so switch on bonds, but the bonuses go to the cards in the lineup.
void applyBonds(Role& role) {
    const std::set<int> present = kindsTaken(role);
    for (ItemRecord* card : role.lineup()) {
        const IntimacyRow* row = intimacyOf(card->mId);
        PropertyMap bonuses;
        for (size_t i = 0; row && i < row->effect_ids.size(); ++i) {
            // The two lists run in parallel. Two present partners that give 5 and 8 on the same
            // property add up to 13.
            const auto& [property, percent] = row->prop_affect.at(i);
            if (present.contains(row->effect_ids[i])) bonuses[property] += percent;
        }
        addBonuses(role, *card, bonuses);
    }
}

}  // namespace

void installLineup(Rules& rules) {
    rules.on(changeLineup);
    rules.on(changePartner);
    rules.on(describeSeat);
    rules.onChange.add(applyBonds);
}

}  // namespace gb::dev
