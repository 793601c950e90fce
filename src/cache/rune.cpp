/*
 * Merges rune records into the worn list and the bag by index: a record whose index is held takes
 * that place, another goes to the end. A reply does not empty the lists first, so a rune that it
 * leaves out stays until it is removed or init() runs.
 */
#include "cache/rune.h"

#include <algorithm>
#include <unordered_map>

#include "message/login.h"

namespace gb {
namespace {

void put(ItemList& runes, const ItemPtr& rune) {
    const auto held = std::ranges::find(runes, rune->index, &ItemRecord::index);
    if (held == runes.end()) return runes.push_back(rune);
    *held = rune;
}

/// As `put` of each record in turn.
void putAll(ItemList& runes, const std::vector<ItemInfo>& records) {
    // The places are noted once, so that a long reply does not search the whole list for each
    // record.
    std::unordered_map<int32_t, size_t> placeOf;
    for (size_t place = 0; place < runes.size(); ++place) placeOf.emplace(runes[place]->index, place);
    for (const ItemInfo* record : lastOfEachSlot(records)) {
        // The size before the push is the place that a new rune will get.
        const auto [place, added] = placeOf.try_emplace(record->index, runes.size());
        if (added) {
            runes.push_back(makeItem(*record));
        } else {
            runes[place->second] = makeItem(*record);
        }
    }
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
    putAll(useinfo_, reply.fwUsedInfo);
    putAll(packdata_, reply.fwPackInfo);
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
