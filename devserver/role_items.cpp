/*
 * Counts, grants, spends and moves a role's items, which lie in one map by slot, each store being
 * a range of slots. An item id is first tried as a currency and handed to the money methods;
 * otherwise its kind picks the store. New records pass through create, insert and freeSlot, and
 * emptied slots through remove, which keeps the old record in departed_ for the pushes. Methods
 * may refuse after changing something, and rely on the refusal to undo the whole request.
 */
#include <algorithm>
#include <limits>

#include "conf/item.h"
#include "conf/registry.h"
#include "devserver/role.h"
#include "devserver/rules.h"
#include "devserver/wire.h"

namespace gb::dev {
namespace {

// Must stay ascending: recordsIn searches it for the bound after a store, and the last entry
// closes the final one.
constexpr int storeBounds[] = {slot_range::bag,       slot_range::wornEquipment,
                               slot_range::runeBag,   slot_range::wornRunes,
                               slot_range::materials, std::numeric_limits<int>::max()};
constexpr int largestStack = 999'999'999;
constexpr int32_t runeBagFull = 21400001;

// Points, radar and dataSources have no item id here.
std::optional<Currency> currencyOf(int mId) {
    switch (mId) {
        case 221051001: return Currency::gold;
        case 221051002: return Currency::diamonds;
        case 221051003: return Currency::badges;
        case 221051004: return Currency::contribution;
        case 221051005: return Currency::crossCoins;
        case 221051006: return Currency::activityCoins;
        case 221051008: return Currency::flyingStones;
        case 221051010: return Currency::fragments;
        case 221051011: return Currency::crystals;
        default: return std::nullopt;
    }
}

/// The item's `pack_type`. Refuses an id that the table lacks.
int kindOf(int mId) {
    // An item whose row gives no type counts as PRO, and so stacks in the bag.
    return required(conf().Item->getItemConf(mId)).type.value_or(pack_type::PRO);
}

int storeOf(int kind) {
    if (kind == pack_type::RUNE) return slot_range::runeBag;
    return kind == pack_type::MATERIAL ? slot_range::materials : slot_range::bag;
}

// Serves const and mutable maps alike. The pointers outlive inserts and the erasing of other
// records, as std::map nodes stay put.
template <class Items>
auto recordsIn(Items& items, int store) {
    std::vector<decltype(&items.begin()->second)> records;
    const auto end = items.lower_bound(*std::ranges::upper_bound(storeBounds, store));
    for (auto entry = items.lower_bound(store); entry != end; ++entry) records.push_back(&entry->second);
    return records;
}

// Partners count too, though lineup() lists only cards with a battleSlot.
bool isInLineup(const ItemRecord& item) {
    return item.propertys.get(item_property::battleSlot) > 0 ||
           item.propertys.get(item_property::partnerSlot) > 0;
}

}  // namespace

int Role::count(int mId) const {
    if (const auto currency = currencyOf(mId)) return balance(*currency);
    int held = 0;
    // Worn pieces lie in ranges of their own and are left out. Lineup cards are included, although
    // spend passes over them.
    for (const ItemRecord* item : recordsIn(data_.holdings.items, storeOf(kindOf(mId)))) {
        if (item->mId == mId) held += item->amount;
    }
    return held;
}

std::vector<RewardInfo> Role::grant(std::span<const Reward> rewards) {
    std::vector<RewardInfo> granted;
    for (const auto [mId, amount] : rewards) {
        require(amount >= 0);
        // Makes no record and lists no reward.
        if (amount == 0) continue;
        if (const auto currency = currencyOf(mId)) {
            grant(*currency, amount);
            granted.push_back({mId, amount});
        } else {
            grantItem(mId, amount, granted);
        }
    }
    return granted;
}

void Role::grantItem(int mId, int amount, std::vector<RewardInfo>& granted) {
    const int kind = kindOf(mId);
    // Other kinds do not stack: an amount of 3 fills three slots but gives one reward entry, with
    // the properties of the last piece.
    if (kind != pack_type::PRO && kind != pack_type::MATERIAL) {
        RewardInfo reward{mId, amount};
        for (int i = 0; i < amount; ++i) reward.propertys = toWire(create(mId).propertys);
        granted.push_back(std::move(reward));
        return;
    }
    const std::vector<ItemRecord*> store = items(storeOf(kind));
    const auto held = std::ranges::find(store, mId, &ItemRecord::mId);
    const int before = held == store.end() ? 0 : (*held)->amount;
    ItemRecord& stack = held == store.end() ? create(mId) : **held;
    // Set rather than added to, since create already made one piece. Taking the room left first
    // avoids overflow: 999,999,990 and 20 more give 999,999,999.
    stack.amount = before + std::min(amount, largestStack - before);
    granted.push_back({mId, amount, toWire(stack.propertys)});
}

void Role::spend(int mId, int amount, int32_t refusal) {
    // A currency refuses with its own status; `refusal` is for items.
    if (const auto currency = currencyOf(mId)) return spend(*currency, amount);
    require(amount >= 0);
    // take may erase the current record, but the pointers to the rest stay valid. To spend 5 from
    // slots of 3 and 4, it empties the first and leaves 2 in the second.
    for (const ItemRecord* item : items(storeOf(kindOf(mId)))) {
        if (amount == 0 || item->mId != mId || isInLineup(*item)) continue;
        const int taken = std::min(amount, item->amount);
        take(item->index, taken);
        amount -= taken;
    }
    require(amount == 0, refusal);
}

void Role::spend(std::span<const Reward> costs, int32_t refusal) {
    // Each cost sees what the earlier ones left, so an id listed twice needs the sum of both.
    for (const Reward& cost : costs) spend(cost.id, cost.amount, refusal);
}

ItemRecord* Role::findItem(int index) {
    const auto entry = data_.holdings.items.find(index);
    return entry == data_.holdings.items.end() ? nullptr : &entry->second;
}

std::vector<ItemRecord*> Role::items(int store) {
    return recordsIn(data_.holdings.items, store);
}

std::vector<ItemInfo> Role::itemInfos(int store) const {
    std::vector<ItemInfo> infos;
    for (const ItemRecord* item : recordsIn(data_.holdings.items, store)) infos.push_back(toWire(*item));
    return infos;
}

std::vector<ItemRecord*> Role::lineup() {
    const auto place = [](const ItemRecord* item) { return item->propertys.get(item_property::battleSlot); };
    std::vector<ItemRecord*> cards = items(slot_range::bag);
    std::erase_if(cards, [&](const ItemRecord* item) { return place(item) <= 0; });
    // Stable, so cards with an equal place keep their slot order.
    std::ranges::stable_sort(cards, {}, place);
    return cards;
}

ItemRecord& Role::create(int mId) {
    ItemRecord& item = insert({.mId = mId, .amount = 1}, storeOf(kindOf(mId)));
    // The record is already in its slot when the rules fill in its properties.
    rules().onNewItem(*this, item);
    return item;
}

ItemRecord& Role::insert(ItemRecord item, int store) {
    require(item.amount > 0);
    // Replaces whatever index the record carried, because index must equal the map's key.
    item.index = freeSlot(store);
    return data_.holdings.items[item.index] = std::move(item);
}

void Role::take(int index, int amount, int32_t refusal) {
    ItemRecord& stack = required(findItem(index), refusal);
    // Unlike spend, taking nothing is refused.
    require(amount > 0);
    require(stack.amount >= amount, refusal);
    stack.amount -= amount;
    // The caller's references to this record end here.
    if (stack.amount == 0) remove(index);
}

ItemRecord Role::remove(int index) {
    // Copied before the erase destroys it. An empty slot is refused.
    departed_[index] = item(index);
    data_.holdings.items.erase(index);
    return departed_[index];
}

ItemRecord& Role::move(int index, int newIndex) {
    // Checked before anything is removed; it also refuses a move to the slot's own index.
    require(!findItem(newIndex));
    // The old slot is reported as departed, and references to the old record end; use the returned
    // one.
    ItemRecord item = remove(index);
    item.index = newIndex;
    return data_.holdings.items[newIndex] = std::move(item);
}

// Materials have no limit. Elsewhere the 250th record still fits and the next is refused.
int Role::freeSlot(int store) const {
    const auto& held = data_.holdings.items;
    if (store != slot_range::materials) {
        require(recordsIn(held, store).size() < bagLimit,
                store == slot_range::runeBag ? runeBagFull : status::bagFull);
    }
    // A store's very first slot is never given out, nor one that the client still sees something in.
    int index = store + 1;
    while (held.contains(index) || told_.items.contains(index)) ++index;
    return index;
}

}  // namespace gb::dev
