#pragma once

#include "cache/base_cache.h"
#include "cache/items.h"
#include "message/item_detail.h"

namespace gb {

/// The bag: props, cards and the equipment that nobody wears. A `kind` is a `pack_type`.
class PackCache : public BaseCache {
public:
    static constexpr int capacity = 250;

    PackCache() { PackCache::init(); }
    void init() override;

    /// Adds a bag load, slot by slot. Slots that it does not name stay as they are.
    void setPackInfo(const std::vector<ItemInfo>& packInfo);
    /// Stores it under the kind of its item; one that the item table does not know is dropped.
    void addItem(const ItemPtr& item);
    void updatePackData(int kind, const ItemPtr& item);
    /// Empties the pushed record's slot, and keeps its use count.
    void removeData(int kind, const ItemRecord& pushed);

    const std::map<int, ItemsBySlot>& getPackInfo() const { return items_; }
    /// Empty for an unknown kind.
    const ItemsBySlot& getTypePackInfo(int kind) const;

    // Each of these is null when there is no such record.
    ItemPtr isKey(int kind, int index) const { return itemAt(getTypePackInfo(kind), index); }
    ItemPtr getItemByIndex(int index) const;
    ItemPtr getIteminfoByMid(int kind, int mId) const;

    ItemList getItemAllitemByMid(int kind, int mId) const;
    int64_t getItemAmountByMid(int kind, int mId) const;
    /// The fielded cards.
    ItemList getEquipCards() const;
    /// How many items the player's fragments can make.
    int getSptypeCount() const;
    /// How many of a limited prop the player has used.
    int getusenums(int mId) const { return useCounts_.contains(mId) ? useCounts_.at(mId) : 0; }
    /// True when `extra` more records would not fit.
    bool isOverFlow(int extra) const;

    /// The bag's records carry no genes. Null until the server has been asked for them.
    const GeneList* genesOf(int index) const { return genes_.contains(index) ? &genes_.at(index) : nullptr; }
    void setGenes(int index, GeneList genes) { genes_[index] = std::move(genes); }

private:
    void keepUseCount(const ItemRecord& item);

    std::map<int, ItemsBySlot> items_;
    /// By item id.
    IntMap useCounts_;
    /// By slot.
    std::map<int, GeneList> genes_;
};

}  // namespace gb
