/*
 * Turns item records from messages into the shared records that the caches hold, and offers small
 * lookups on them. The sort value comes from the item table, not from the message.
 */
#include "cache/items.h"

#include <unordered_map>

#include "conf/constants.h"
#include "conf/item.h"
#include "conf/registry.h"

namespace gb {

PropertyMap vector2table(const PropertyList& properties) {
    PropertyMap map;
    // A repeated type keeps its last value: (3, 1) then (3, 5) gives 5.
    for (const auto& [type, value] : properties) map[type] = value;
    return map;
}

ItemPtr makeItem(const ItemInfo& info) {
    return std::make_shared<ItemRecord>(ItemRecord{.index = info.index,
                                                   .mId = info.mId,
                                                   .amount = info.amount,
                                                   .propertys = vector2table(info.propertys),
                                                   .sort = conf().Item->getSort(info.mId)});
}

std::vector<const ItemInfo*> lastOfEachSlot(const std::vector<ItemInfo>& records) {
    std::vector<const ItemInfo*> last;
    std::unordered_map<int32_t, size_t> placeOf;
    for (const ItemInfo& record : records) {
        // placeOf remembers where a slot first went in last. Slots 4, 7, 4 give two entries: the
        // third record, then the second. The pointers lead into records, which must outlive them.
        const auto [place, first] = placeOf.try_emplace(record.index, last.size());
        if (first) {
            last.push_back(&record);
        } else {
            last[place->second] = &record;
        }
    }
    return last;
}

bool G_isSui(int mId) {
    const auto kind = conf().Item->getType(mId);
    return kind == pack_type::RUNE || (kind == pack_type::PRO && conf().Item->getSp_type(mId) == 1);
}

ItemPtr itemAt(const ItemsBySlot& items, int index) {
    const auto found = items.find(index);
    return found == items.end() ? nullptr : found->second;
}

}  // namespace gb
