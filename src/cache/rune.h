#pragma once

#include "cache/base_cache.h"
#include "cache/items.h"
#include "cache/worn.h"

namespace gb {

struct BagReply;

/// The player's runes: those that the lineup wears, and the rune bag. Each list has one record an index.
class RuneCache : public BaseCache {
public:
    void init() override;
    void setInfo(const BagReply& reply);

    const ItemList& getUseinfo() const { return useinfo_; }
    const ItemList& getPackinfo() const { return packdata_; }
    /// A seat without runes has no entry.
    WornItems getUseinfoVec() const;

    void addUseInfo(const ItemPtr& rune);
    void addpackInfo(const ItemPtr& rune);
    void removeUseInfo(int index);
    void removepackInfo(int index);

private:
    ItemList useinfo_;
    ItemList packdata_;
};

}  // namespace gb
