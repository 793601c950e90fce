/*
 * Converts the server's role records into the structs that messages carry, and works out bag
 * changes by comparing two snapshots. An item's conversion builds on that of its properties, and
 * packPushes uses it for each entry that it reports. Nothing here keeps state or alters the
 * records it is given.
 */
#include "devserver/wire.h"

namespace gb::dev {

PropertyList toWire(const PropertyMap& properties) {
    PropertyList list;
    for (const auto& [type, value] : properties) list.push_back({type, value});
    return list;
}

ItemInfo toWire(const ItemRecord& item) {
    return {item.index, item.mId, item.amount, toWire(item.propertys)};
}

Money moneyOf(const Holdings& holdings) {
    const auto held = [&](Currency currency) { return holdings.money.get(static_cast<int>(currency)); };
    return {.moneyZs = held(Currency::diamonds),
            .moneyJb = held(Currency::gold),
            .moneyHz = held(Currency::badges),
            .moneySh = held(Currency::crossCoins),
            .moneyHy = held(Currency::activityCoins),
            .moneyFs = held(Currency::flyingStones),
            .moneyLd = held(Currency::radar),
            .moneyJf = held(Currency::points),
            .moneySjy = held(Currency::dataSources),
            .moneySksp = held(Currency::fragments),
            .moneyCrystal = held(Currency::crystals),
            .moneyGx = held(Currency::contribution)};
}

std::vector<PackPush> packPushes(const std::map<int, ItemRecord>& before,
                                 const std::map<int, ItemRecord>& after,
                                 const std::map<int, ItemRecord>& departed) {
    PackChange added{PackOp::add};
    PackChange reduced{PackOp::reduce};
    // Overwrites the copied amount, since an entry may have to carry a difference or a zero in
    // place of the stack's own size.
    const auto report = [](PackChange& change, const ItemRecord& item, int amount) {
        change.itemBaseInfo.emplace_back(toWire(item)).amount = amount;
    };
    // A record that is gone goes out as an add with amount 0, in its state from `departed` if it
    // has one there.
    for (const auto& [index, item] : before) {
        if (!after.contains(index)) report(added, departed.contains(index) ? departed.at(index) : item, 0);
    }
    for (const auto& [index, item] : after) {
        const auto old = before.find(index);
        const int gain = item.amount - (old == before.end() ? 0 : old->second.amount);
        // Materials travel as differences: a stack going from 50 to 30 is a reduce of 20, and from
        // 30 to 50 an add of 20. Lower slots send the whole new record as an add.
        if (index >= slot_range::materials) {
            if (gain != 0) report(gain > 0 ? added : reduced, item, std::abs(gain));
        } else if (gain != 0 || old->second.mId != item.mId || old->second.propertys != item.propertys) {
            report(added, item, item.amount);
        }
    }

    std::vector<PackPush> pushes;
    // Reductions go ahead of additions, and an operation without entries yields no push.
    for (PackChange* change : {&reduced, &added}) {
        if (!change->itemBaseInfo.empty()) pushes.push_back({.packInfo = std::move(*change)});
    }
    return pushes;
}

}  // namespace gb::dev
