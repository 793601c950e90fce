/*
 * Looks up and replaces a goods entry's properties by id, and works its undiscounted price back
 * from them.
 */
#include "message/shop.h"

#include <algorithm>

namespace gb {

int32_t GoodsInfo::get(goods_property::Id id, int32_t absent) const {
    const auto found = std::ranges::find(propertys, id, &Property::type);
    return found == propertys.end() ? absent : found->value;
}

// Drops all entries of that id first, so one remains, now last.
void GoodsInfo::set(goods_property::Id id, int32_t value) {
    std::erase_if(propertys, [id](const Property& property) { return property.type == id; });
    propertys.push_back({id, value});
}

// Rounds up: price 50 at 30 percent gives 5029 / 30 = 167.
std::optional<int64_t> GoodsInfo::fullPrice() const {
    const int64_t percent = get(goods_property::discount);
    if (percent <= 0 || percent >= 100) return std::nullopt;
    return (int64_t{get(goods_property::price)} * 100 + percent - 1) / percent;
}

}  // namespace gb
