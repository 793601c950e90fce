/*
 * Puts a load's records into their worn slots; slots that the load doesn't name keep their item.
 */
#include "cache/equipment.h"

namespace gb {

void EquipmentCache::setEquitpmentInfo(const std::vector<ItemInfo>& equipInfo) {
    for (const ItemInfo* info : lastOfEachSlot(equipInfo)) addEquitpment(*info);
}

}  // namespace gb
