#include "cache/rune.h"

#include <algorithm>

#include "message/login.h"

namespace gb {
namespace {

void put(ItemList& runes, const ItemPtr& rune) {
    const auto held = std::ranges::find(runes, rune->index, &ItemRecord::index);
    if (held == runes.end()) return runes.push_back(rune);
    *held = rune;
}

void remove(ItemList& runes, int index) {
    std::erase_if(runes, [index](const ItemPtr& rune) { return rune->index == index; });
}

}  // namespace

void RuneCache::init() {
    useinfo_.clear();
    packdata_.clear();
}

void RuneCache::setInfo(const BagReply& reply) {
    for (const ItemInfo& rune : reply.fwUsedInfo) addUseInfo(makeItem(rune));
    for (const ItemInfo& rune : reply.fwPackInfo) addpackInfo(makeItem(rune));
}

WornItems RuneCache::getUseinfoVec() const {
    WornItems worn;
    for (const ItemPtr& rune : useinfo_)
        worn[seatOfWearIndex(rune->index)][slotOfWearIndex(rune->index)] = rune;
    return worn;
}

void RuneCache::addUseInfo(const ItemPtr& rune) {
    put(useinfo_, rune);
}

void RuneCache::addpackInfo(const ItemPtr& rune) {
    put(packdata_, rune);
}

void RuneCache::removeUseInfo(int index) {
    remove(useinfo_, index);
}

void RuneCache::removepackInfo(int index) {
    remove(packdata_, index);
}

}  // namespace gb
