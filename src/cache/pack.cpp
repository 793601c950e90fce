/*
 * Files the bag's records by kind and then by slot, with use counts by item id and genes by slot
 * beside them. The item table's type picks the page, and each stored record passes through
 * `updatePackData`, which also notes its use count. Searches by item id walk one page; a search by
 * slot alone tries them all.
 */
#include "cache/pack.h"

#include "conf/constants.h"
#include "conf/item.h"
#include "conf/registry.h"
#include "engine/base/log.h"

namespace gb {

void PackCache::init() {
    genes_.clear();
    // Indexing creates a page as well as emptying it. The pages must exist from the start, since
    // `updatePackData` turns away any kind that has none.
    for (int kind = pack_type::EQUIPMENT; kind <= pack_type::MATERIAL; ++kind) items_[kind].clear();
    useCounts_.clear();
}

namespace {

/// The row of an item that the bag can hold; null after the debug line.
const ItemRow* rowInBag(int mId) {
    const ItemRow* row = conf().Item->getItemConf(mId);
    if (!row || !row->type || !row->sort) {
        log::debug("配置表中不存在该物品！！！！{}", mId);
        return nullptr;
    }
    return row;
}

}  // namespace

void PackCache::setPackInfo(const std::vector<ItemInfo>& packInfo) {
    // An item that the table lacks is skipped before it is made.
    for (const ItemInfo& info : packInfo) {
        if (const ItemRow* row = rowInBag(info.mId)) updatePackData(*row->type, makeItem(info));
    }
}

void PackCache::addItem(const ItemPtr& item) {
    if (const ItemRow* row = rowInBag(item->mId)) updatePackData(*row->type, item);
}

void PackCache::updatePackData(int kind, const ItemPtr& item) {
    if (!items_.contains(kind)) return log::debug("The bag has no page {} for item {}", kind, item->mId);
    items_[kind][item->index] = item;
    keepUseCount(*item);
}

void PackCache::removeData(int kind, const ItemRecord& pushed) {
    genes_.erase(pushed.index);
    // Kept by item id, the count outlives the record, so a limited prop that is used up still
    // tells how often it was used.
    keepUseCount(pushed);
    // The key is a copy, so it stays valid even if `pushed` is the stored record that the erase
    // lets go.
    if (items_.contains(kind)) items_[kind].erase(int{pushed.index});
}

void PackCache::keepUseCount(const ItemRecord& item) {
    useCounts_[item.mId] = item.propertys.get(item_property::useCount);
}

const ItemsBySlot& PackCache::getTypePackInfo(int kind) const {
    static const ItemsBySlot none;
    const auto found = items_.find(kind);
    return found == items_.end() ? none : found->second;
}

ItemPtr PackCache::getItemByIndex(int index) const {
    for (const auto& [kind, items] : items_)
        if (ItemPtr item = itemAt(items, index)) return item;
    return nullptr;
}

ItemPtr PackCache::getIteminfoByMid(int kind, int mId) const {
    const ItemList stacks = getItemAllitemByMid(kind, mId);
    return stacks.empty() ? nullptr : stacks.front();
}

ItemList PackCache::getItemAllitemByMid(int kind, int mId) const {
    ItemList stacks;
    for (const auto& [index, item] : getTypePackInfo(kind))
        if (item->mId == mId) stacks.push_back(item);
    return stacks;
}

int64_t PackCache::getItemAmountByMid(int kind, int mId) const {
    // Summed in 64 bits, because several stacks together can exceed an int.
    int64_t amount = 0;
    for (const ItemPtr& stack : getItemAllitemByMid(kind, mId)) amount += stack->amount;
    return amount;
}

ItemList PackCache::getEquipCards() const {
    ItemList fielded;
    for (const auto& [index, card] : getTypePackInfo(pack_type::SPRITE))
        if (ItemConf::getBattleProperty(*card) > 0) fielded.push_back(card);
    return fielded;
}

int PackCache::getSptypeCount() const {
    int count = 0;
    for (const auto& [index, item] : getTypePackInfo(pack_type::PRO)) {
        const ItemRow* row = conf().Item->getItemConf(item->mId);
        // Each stack is divided alone and rounded down: with arg2 at 10, stacks of 25 and 8 add 2
        // and 0. Testing arg2 first also rules out a division by zero.
        if (row && row->sp_type > 0 && row->args && row->args->arg2 > 0)
            count += item->amount / row->args->arg2;
    }
    return count;
}

bool PackCache::isOverFlow(int extra) const {
    int64_t records = extra;
    for (const auto& [kind, items] : items_) records += std::ssize(items);
    // Records count, not amounts, and a full bag still fits: with 248 held, 2 more are fine and 3
    // are too many.
    return records > capacity;
}

}  // namespace gb
