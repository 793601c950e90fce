/*
 * Holds the materials in one list that is searched from the front, by slot when a push changes a
 * stack and by item id when an amount or slot is asked for. A load replaces the list, while pushes
 * add to it or take from it.
 */
#include "cache/material.h"

#include "engine/base/log.h"
#include "engine/base/saturate.h"

namespace gb {

void MaterialCache::init() {
    data_.clear();
    isFirst_ = true;
}

void MaterialCache::savaData(const std::vector<ItemInfo>& caliaoInfo) {
    data_.clear();
    for (const ItemInfo& info : caliaoInfo) data_.push_back(makeItem(info));
    isFirst_ = false;
}

void MaterialCache::addData(const ItemPtr& pushed) {
    ItemRecord* held = inSlot(pushed->index);
    // A new slot takes the pushed record itself; a known one only gains its amount and takes over
    // its new mark.
    if (!held) return data_.push_back(pushed);
    held->amount = saturatedSum(held->amount, pushed->amount);
    held->isNew = pushed->isNew;
}

void MaterialCache::reduceData(const ItemRecord& pushed) {
    ItemRecord* held = inSlot(pushed.index);
    // Subtracting a negative amount would make the stack grow.
    if (pushed.amount < 0) return log::debug("A material cannot be reduced by {}", pushed.amount);
    // A stack never stays at 0: 5 less 3 leaves 2, but 5 less 5 or 7 removes the record.
    if (held && held->amount > pushed.amount)
        held->amount -= pushed.amount;
    else
        removeData(pushed);
}

void MaterialCache::removeData(const ItemRecord& pushed) {
    std::erase_if(data_, [index = pushed.index](const ItemPtr& item) { return item->index == index; });
}

int MaterialCache::getAmount(int mId) const {
    const ItemRecord* item = ofItem(mId);
    return item ? item->amount : 0;
}

std::optional<int> MaterialCache::getItemIdx(int mId) const {
    const ItemRecord* item = ofItem(mId);
    return item ? std::optional(item->index) : std::nullopt;
}

ItemRecord* MaterialCache::inSlot(int index) const {
    const auto found = std::ranges::find(data_, index, &ItemRecord::index);
    return found == data_.end() ? nullptr : found->get();
}

const ItemRecord* MaterialCache::ofItem(int mId) const {
    // When several slots hold the item, the first in the list's present order answers.
    const auto found = std::ranges::find(data_, mId, &ItemRecord::mId);
    if (found != data_.end()) return found->get();
    log::debug("没有获得这样的物品ID={}", mId);
    return nullptr;
}

}  // namespace gb
