/*
 * Finds and edits the open dungeons of the last reply by their type, and init drops that reply and
 * returns to page 1.
 */
#include "cache/day_fuben.h"

#include <algorithm>

namespace gb {

void DayFubenCache::init() {
    data_ = {};
    page_ = 1;
}

const OpenDungeon* DayFubenCache::findOpen(int fbType) const {
    const auto found = std::ranges::find(data_.openFuben, fbType, &OpenDungeon::fbType);
    return found == data_.openFuben.end() ? nullptr : &*found;
}

// The member pointer picks the counter, so both setters share one loop.
void DayFubenCache::change(int fbType, int32_t OpenDungeon::*field, int count) {
    for (OpenDungeon& open : data_.openFuben) {
        if (open.fbType == fbType) open.*field = count;
    }
}

}  // namespace gb
