/*
 * Applies a bag push record by record: the slot number picks the store, and an amount of 0 or less
 * takes the record out. Gains in materials, bag runes and bag items are marked new and counted by
 * kind in the globals, while worn pieces and worn runes are not. The summary gathers over the
 * whole push what screens need to refresh.
 */
#include "cache/pack_change.h"

#include "cache/equipment.h"
#include "cache/globals.h"
#include "cache/material.h"
#include "cache/pack.h"
#include "cache/registry.h"
#include "cache/rune.h"
#include "conf/constants.h"
#include "conf/item.h"
#include "conf/registry.h"
#include "message/player.h"

namespace gb {
namespace {

void markNew(ItemRecord& item, int gained) {
    item.isNew = true;
    const int kind = conf().Item->getType(item.mId).value_or(0);
    // An item of any other kind still carries the mark but has no counter.
    if (kind < pack_type::EQUIPMENT || kind > pack_type::MATERIAL) return;
    int& counter = globals().NEW_ITEM_APCK_AMOUNT[kind];
    // Added in 64 bits and capped, so the counter stops at INT32_MAX instead of overflowing.
    counter = int(std::min<int64_t>(int64_t{counter} + gained, INT32_MAX));
}

void changeMaterial(const ItemPtr& item, PackOp op) {
    // Comes before the operation is looked at, so an amount of 0 clears the slot whether the push
    // adds or reduces.
    if (item->amount <= 0) return cache().Material->removeData(*item);
    if (op == PackOp::reduce) return cache().Material->reduceData(*item);
    markNew(*item, item->amount);
    cache().Material->addData(item);
}

void changeRune(const ItemPtr& item) {
    RuneCache& runes = *cache().Rune;
    if (item->index >= slot_range::wornRunes)
        return item->amount > 0 ? runes.addUseInfo(item) : runes.removeUseInfo(item->index);
    if (item->amount <= 0) return runes.removepackInfo(item->index);
    markNew(*item, item->amount);
    runes.addpackInfo(item);
}

void changeWornPiece(const ItemPtr& item, PackChangeSummary& summary) {
    summary.equipmentChanged = true;
    // Must be read before the store changes, or a piece just removed would no longer be found. The
    // |= keeps a hit from an earlier record of the same push.
    summary.wornPieceChanged |= cache().Equipment->isKey(item->index) != nullptr;
    item->amount > 0 ? cache().Equipment->updatePackData(item)
                     : cache().Equipment->removeEquipmentData(item->index);
}

void changeBagItem(const ItemPtr& item) {
    const auto kind = conf().Item->getType(item->mId);
    if (!kind) return;
    PackCache& bag = *cache().Pack;
    const ItemPtr held = bag.isKey(*kind, item->index);
    if (item->amount > 0 && !held) {
        markNew(*item, item->amount);
        if (item->index > slot_range::bag) bag.addItem(item);
        return;
    }
    if (item->index < slot_range::bag) return;
    if (item->amount <= 0) return bag.removeData(*kind, *item);

    // `held` cannot be null here, as a positive amount without a held record has returned above.
    // The push carries the new total: 5 over a held 3 counts 2 as gained.
    if (item->amount > held->amount) markNew(*item, item->amount - std::max(held->amount, 0));
    bag.updatePackData(*kind, item);
}

}  // namespace

void applyRuneChange(const ItemInfo& rune) {
    if (rune.index >= slot_range::runeBag && rune.index < slot_range::materials) changeRune(makeItem(rune));
}

PackChangeSummary applyPackChange(const PackChange& change) {
    PackChangeSummary summary;
    for (const ItemInfo& info : change.itemBaseInfo) {
        const ItemPtr item = makeItem(info);
        // Tested from the highest range down, so each branch needs only its lower bound; another
        // order would send materials to the wrong store.
        if (info.index >= slot_range::materials) {
            changeMaterial(item, change.opType);
        } else if (info.index >= slot_range::runeBag) {
            summary.runesChanged = true;
            changeRune(item);
        } else if (info.index >= slot_range::wornEquipment) {
            changeWornPiece(item, summary);
        } else {
            changeBagItem(item);
        }
    }
    return summary;
}

}  // namespace gb
