#pragma once

#include "cache/base_cache.h"
#include "cache/items.h"

namespace gb {

/// The materials, in the order of their arrival. A pushed material's amount is a change, not a total.
class MaterialCache : public BaseCache {
public:
    void init() override;

    /// True until the first load: so far it holds only what pushes have added.
    bool isFirst() const { return isFirst_; }
    /// Replaces the whole list.
    void savaData(const std::vector<ItemInfo>& caliaoInfo);
    void addData(const ItemPtr& pushed);
    void reduceData(const ItemRecord& pushed);
    void removeData(const ItemRecord& pushed);

    /// The bag screen sorts it in place.
    ItemList& getMaterialData() { return data_; }
    int getAmount(int mId) const;
    /// The slot.
    std::optional<int> getItemIdx(int mId) const;

private:
    ItemRecord* inSlot(int index) const;
    const ItemRecord* ofItem(int mId) const;

    ItemList data_;
    bool isFirst_ = true;
};

}  // namespace gb
