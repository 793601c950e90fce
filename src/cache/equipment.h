#pragma once

#include "cache/base_cache.h"
#include "cache/items.h"

namespace gb {

/// The equipment that the lineup wears.
class EquipmentCache : public BaseCache {
public:
    void init() override { worn_.clear(); }

    /// Adds a bag load, slot by slot.
    void setEquitpmentInfo(const std::vector<ItemInfo>& equipInfo);
    void addEquitpment(const ItemInfo& info) { updatePackData(makeItem(info)); }
    void updatePackData(const ItemPtr& item) { worn_[item->index] = item; }
    void removeEquipmentData(int index) { worn_.erase(index); }

    const ItemsBySlot& getEquitpmentDataInfo() const { return worn_; }
    /// Null when nothing is worn there.
    ItemPtr isKey(int index) const { return itemAt(worn_, index); }

private:
    ItemsBySlot worn_;
};

}  // namespace gb
