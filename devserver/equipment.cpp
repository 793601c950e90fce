/*
 * Handles wearing, strengthening, refining and taking back pieces of equipment, and works out the
 * stats they give to the cards. The request handlers fetch a piece through `pieceIn`, check it,
 * take the price and then change its level properties. They leave the stats alone:
 * `workOutEquipment`, hooked to `onChange`, derives those from the levels, first for the pieces
 * and then for the cards that wear them. The gold spent on strengthening is kept on the piece, so
 * that `rebirthStep` can return it.
 */
#include "message/equipment.h"

#include "cache/equipment_stats.h"
#include "conf/equipment/suit.h"
#include "conf/item.h"
#include "conf/registry.h"
#include "devserver/lineup.h"
#include "devserver/lottery.h"
#include "devserver/rules.h"
#include "engine/base/random.h"

namespace gb::dev {
namespace {

using namespace equipment_status;

constexpr int wearPosition(int seat, int part) {
    return wearIndex(slot_range::wornEquipment, seat, part);
}

// Refuses an index that holds nothing or an item of another type, so the callers may rely on an
// equipment row.
ItemRecord& pieceIn(Role& role, int index) {
    ItemRecord& piece = required(role.findItem(index), noMaterial);
    require(itemRowOf(piece.mId).type == pack_type::EQUIPMENT);
    return piece;
}

WearReply wear(Role& role, const WearRequest& request) {
    const int slot = seatOfWearIndex(request.index);
    const int part = conf().Item->getItemPart(pieceIn(role, request.toIndex).mId);
    // The seat comes from the requested position and the part from the piece, so equality here
    // proves that the piece fits that position.
    require(slot >= 1 && slot <= lineupSize && request.index == wearPosition(slot, part));
    if (request.index == request.toIndex) return {};
    // The piece leaves its slot before the old one is moved, so a swap from the bag frees the slot
    // that the old piece may need.
    ItemRecord piece = role.remove(request.toIndex);
    if (role.findItem(request.index)) role.move(request.index, role.freeSlot(slot_range::bag));
    role.move(role.insert(std::move(piece), slot_range::wornEquipment).index, request.index);
    return {};
}

/// Mostly one level; now and then a critical step gives two or three for the price of one.
int strengthenOnce(Role& role, ItemRecord& piece) {
    const int price = strengthenPrice(piece);
    role.spend(Currency::gold, price);
    const int luck = rng().between(1, 100);
    const int room = strengthenCap(piece, role.level()) - strengthenLevel(piece);
    // A luck of 1 to 5 gives three levels, 6 to 20 two, and 21 to 100 one.
    const int drawn = luck <= 5 ? 3 : luck <= 20 ? 2 : 1;
    // A forced outcome replaces the draw, but both stop at the cap: with one level of room, a draw
    // of 3 gains 1. Callers must check for room first, or the gold buys nothing.
    const int gain = std::min(std::clamp(takeForcedOutcome(role, "strengthen").value_or(drawn), 1, 3), room);
    piece.propertys[item_property::strengthenLevel] += gain;
    piece.propertys[item_property::strengthenGold] += price;
    role.did(Event::strengthen);
    return gain;
}

StrengthenReply strengthen(Role& role, const StrengthenRequest& request) {
    ItemRecord& piece = pieceIn(role, request.index);
    const int cap = strengthenCap(piece, role.level());
    require(canGrow(piece) && strengthenLevel(piece) < cap);
    // The keys number the steps from 1 and the values are the levels gained. The first step runs
    // in both modes; the automatic ones stop before gold runs short.
    IntMap ups{{1, strengthenOnce(role, piece)}};
    while (request.flag == StrengthenRequest::automatic && strengthenLevel(piece) < cap &&
           role.balance(Currency::gold) >= strengthenPrice(piece)) {
        ups.emplace(int(ups.size()) + 1, strengthenOnce(role, piece));
    }
    return {.index = piece.index, .lvl = strengthenLevel(piece), .ups = ups};
}

RefineReply refine(Role& role, const RefineRequest& request) {
    ItemRecord& piece = pieceIn(role, request.index);
    const ItemRecord& material = pieceIn(role, request.toIndex);
    require(role.level() >= refiningOpenLevel, status::levelTooLow);
    require(canGrow(piece) && refineLevel(piece) < conf().Item->getMaxJhLv(piece.mId));
    // The material is used up, so it may be neither the piece itself nor one that is worn or has
    // been raised.
    require(&material != &piece && !isWornPiece(material) && !isRaisedPiece(material), noMaterial);
    const ItemRow& row = itemRowOf(material.mId);
    require(row.part == itemRowOf(piece.mId).part && row.color == itemQualityOf(piece.mId), noMaterial);
    role.spend(Currency::gold, refinePrice(piece));
    role.remove(material.index);
    ++piece.propertys[item_property::refineLevel];
    role.did(Event::refine);
    return {.index = piece.index};
}

/// Takes back one refine level, or else all the strengthening. Returns the gold that it had cost.
int rebirthStep(Role& role, ItemRecord& piece) {
    role.spend(Currency::diamonds, 1, tooFewDiamonds);
    if (refineLevel(piece) > 0) {
        // The level falls before the price is read, because `refine` charged by the level before
        // the raise: going from 3 back to 2 returns the price asked at level 2.
        --piece.propertys[item_property::refineLevel];
        role.create(piece.mId);
        return refinePrice(piece);
    }
    piece.propertys[item_property::strengthenLevel] = 0;
    return std::exchange(piece.propertys[item_property::strengthenGold], 0);
}

PieceRebirthReply rebirth(Role& role, const PieceRebirthRequest& request) {
    ItemRecord& piece = pieceIn(role, request.index);
    require(isRaisedPiece(piece));
    // Refine levels come off first, one diamond a step, and the strengthening goes in a single
    // last step.
    int gold = rebirthStep(role, piece);
    while (request.opType == 1 && isRaisedPiece(piece)) gold += rebirthStep(role, piece);
    role.grant(Currency::gold, gold);
    return {.index = piece.index, .moneyJb = gold};
}

void workOutPiece(ItemRecord& piece) {
    const ItemRow& row = itemRowOf(piece.mId);
    if (row.type != pack_type::EQUIPMENT) return;
    const PropertyMap own = strengthenedStats(piece);
    const PropertyMap bonus = refineBonus(piece);
    // Assigns the sum instead of adding to the old value, so working out a piece again doesn't
    // pile up its bonus.
    const auto sum = [&](int id) { piece.propertys[id] = own.get(id) + bonus.get(id); };
    std::ranges::for_each(statsOfPart(row.part.value_or(0)), sum);
    sum(property_index::POWER);
}

void dress(Role& role, ItemRecord& card) {
    PropertyMap bonuses;
    std::map<int, int> suits;
    for (int part = 1; part <= partCount; ++part) {
        const ItemRecord* piece =
            role.findItem(wearPosition(card.propertys.get(item_property::battleSlot), part));
        if (!piece) continue;
        // Reads the stats that `workOutPiece` stored on the piece, which must therefore be up to
        // date.
        for (const int id : statsOfPart(part)) bonuses[id] += piece->propertys.get(id);
        if (const std::optional<int> suit = itemRowOf(piece->mId).suit_id) ++suits[*suit];
    }
    for (const auto& [suit, worn] : suits)
        addSuitBonuses(bonuses, conf().Suit->getEquipmentPropertyList(suit), worn);
    addBonuses(role, card, bonuses);
}

void workOutEquipment(Role& role) {
    for (const int store : {slot_range::bag, slot_range::wornEquipment}) {
        for (ItemRecord* item : role.items(store)) workOutPiece(*item);
    }
    for (ItemRecord* card : role.lineup()) dress(role, *card);
}

/// The first slot wears a whole suit and the second half of another, with spares to refine them.
void prepareVeteran(Role& role) {
    const auto pieceId = [](int part, int quality) { return 112'000'001 + part * 10'000 + quality * 1000; };
    for (int part = 1; part <= partCount; ++part) {
        // Part 1 of quality 6, for example, has the id 112016001.
        role.move(role.create(pieceId(part, 6)).index, wearPosition(1, part));
        if (part <= partCount / 2) role.move(role.create(pieceId(part, 5)).index, wearPosition(2, part));
        role.grant(pieceId(part, 5), 1);
    }
    role.grant(pieceId(1, 6), 2);
}

}  // namespace

void installEquipment(Rules& rules) {
    rules.on(wear);
    rules.on(strengthen);
    rules.on(refine);
    rules.on(rebirth);
    // A new piece gets its stats at once, without waiting for the next `onChange`.
    rules.onNewItem.add([](Role&, ItemRecord& item) { workOutPiece(item); });
    rules.onChange.add(workOutEquipment);
    rules.onVeteran.add(prepareVeteran);
}

}  // namespace gb::dev
