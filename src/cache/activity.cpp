/*
 * Tells whether an activity is open: the value 2 closes it, and a missing id counts as closed.
 */
#include "cache/activity.h"

#include "engine/base/log.h"

namespace gb {

bool activeCache::isKey(std::optional<int> id) const {
    if (!id) {
        log::debug("活动开关：没有给出活动编号");
        return false;
    }
    if (!data) return true;
    const auto found = data->acts.find(*id);
    return found == data->acts.end() || found->second != 2;
}

}  // namespace gb
