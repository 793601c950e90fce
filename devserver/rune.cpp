/*
 * Wears, takes off and feeds runes, and turns the worn ones into bonuses for the lineup's cards.
 * An item's index tells where it is: from `runeBag` up to `wornRunes` it lies in the bag, and
 * beyond that the index encodes the seat and the slot it is worn in. The two requests change only
 * items and gold; the bonuses follow from `onChange`, which adds up what each seat wears.
 */
#include "message/rune.h"

#include "cache/rune_stats.h"
#include "cache/worn.h"
#include "conf/equipment/suit.h"
#include "conf/item.h"
#include "conf/registry.h"
#include "conf/rune/rune.h"
#include "devserver/lineup.h"
#include "devserver/rules.h"

namespace gb::dev {
namespace {

using namespace slot_range;

bool isInRuneBag(int index) {
    return index >= runeBag && index < wornRunes;
}

std::vector<ItemRecord*> runesOfSeat(Role& role, int seat) {
    std::vector<ItemRecord*> runes = role.items(wornRunes);
    // The seat is read from the index alone, so a rune belongs to a seat and not to the card that
    // fights there.
    std::erase_if(runes, [seat](const ItemRecord* rune) { return seatOfWearIndex(rune->index) != seat; });
    return runes;
}

void requireOpenSlot(Role& role, int index) {
    const int seat = seatOfWearIndex(index), slot = slotOfWearIndex(index);
    // Composing the index again from its seat and slot refuses numbers that only happen to divide
    // into a plausible pair.
    require(index == wearIndex(wornRunes, seat, slot) && slot >= 1 && slot <= partCount);
    const auto seats = role.lineup();
    const auto card = std::ranges::find(
        seats, seat, [](const ItemRecord* each) { return each->propertys.get(item_property::battleSlot); });
    // An empty seat is refused here too, before the card is dereferenced.
    require(card != seats.end() && isRuneSlotOpen(slot, **card), rune_status::slotLocked);
}

void putOn(Role& role, int index, int fromIndex) {
    require(isInRuneBag(fromIndex));
    requireOpenSlot(role, index);
    const ItemRecord& rune = role.item(fromIndex);
    // A rune without levels is only food.
    require(runeLevelRow(rune, 1), rune_status::slotLocked);
    // A seat wears at most one rune of each part, so the new one is compared with all that are
    // already there.
    for (const ItemRecord* worn : runesOfSeat(role, seatOfWearIndex(index)))
        require(conf().Item->getItemtypePart(worn->mId) != conf().Item->getItemtypePart(rune.mId),
                rune_status::attributeWorn);
    role.move(fromIndex, index);
}

RuneWearReply wear(Role& role, const RuneWearRequest& request) {
    require(request.index > wornRunes && request.index < materials);
    // Wearing needs an empty place; the other operations need a rune in it.
    require((request.opType == RuneMove::wear) == !role.findItem(request.index));
    // The old rune leaves first. In an exchange this empties the place for the new one and keeps
    // the old from counting as a worn rune of the same part.
    if (request.opType != RuneMove::wear) role.move(request.index, role.freeSlot(runeBag));
    if (request.opType != RuneMove::takeOff) putOn(role, request.index, request.toIndex);
    return {.changeInfos = {{role.takeItemChanges(runeBag, materials)}}};
}

RuneFeedReply feed(Role& role, const RuneFeedRequest& request) {
    // The first index is the rune that grows, and the rest, from one to `mostRunesFed`, are eaten.
    require(request.items.size() >= 2 && request.items.size() <= 1 + mostRunesFed &&
            request.items[0] > wornRunes);
    int64_t gained = 0;
    for (const int index : std::span(request.items).subspan(1)) {
        require(isInRuneBag(index));
        gained += G_ExpofRune(role.remove(index));
    }
    ItemRecord& rune = role.item(request.items[0]);
    require(runeLevelRow(rune, levelOfRune(rune) + 1), rune_status::atTopLevel);
    role.spend(Currency::gold, goldToFeed(gained));

    // The total has to be taken before the rune is recalculated below, as it counts the experience
    // held until now.
    const int64_t total = G_ExpofRune(rune) + gained;
    const int level = G_CanUptolv(rune, gained);
    // What exceeds the level's threshold is carried over: with a total of 620 and an `all_exp` of
    // 500, 120 remain. At the top level nothing is carried.
    const int beyond = runeLevelRow(rune, level + 1) ? int(total - runeLevelRow(rune, level)->all_exp) : 0;
    rune = G_CalculateRunePro(rune, level);
    // Set after the recalculation, which replaces the whole record.
    rune.propertys[runeExperience] = beyond;
    return {.lev = level, .extExp = beyond};
}

void startRune(Role&, ItemRecord& item) {
    if (conf().Item->getType(item.mId) == pack_type::RUNE) item = G_CalculateRunePro(item, 0);
}

void addRuneBonuses(Role& role) {
    constexpr int firstOtherProperty = 300;
    for (ItemRecord* card : role.lineup()) {
        PropertyMap bonuses;
        std::map<int, int> wornBySuit;
        for (const ItemRecord* rune : runesOfSeat(role, card->propertys.get(item_property::battleSlot))) {
            for (const auto& [id, value] : rune->propertys) {
                // Ids from 300 up are left out of the card's bonuses.
                if (id < firstOtherProperty) bonuses[id] += value;
            }
            // A rune without a suit gives 0 and is not counted. Two runes of suit 7 make
            // `wornBySuit[7]` 2, the count that decides the suit's bonuses.
            if (const int suit = conf().Item->getItemSuitId(rune->mId).value_or(0)) ++wornBySuit[suit];
        }
        for (const auto& [suit, worn] : wornBySuit)
            addSuitBonuses(bonuses, conf().Suit->getFwPropertyList(suit), worn);
        addBonuses(role, *card, bonuses);
    }
}

/// The veteran has one of every item, and needs some common runes to feed.
void stockVeteran(Role& role) {
    constexpr int commonQuality = 3;
    for (const ItemRow& row : conf().Item->getall()) {
        if (row.type == pack_type::RUNE && row.color == commonQuality) role.grant(row.id, 2);
    }
}

}  // namespace

void installRunes(Rules& rules) {
    rules.on(wear);
    rules.on(feed);
    rules.onNewItem.add(startRune);
    rules.onChange.add(addRuneBonuses);
    rules.onVeteran.add(stockVeteran);
}

}  // namespace gb::dev
