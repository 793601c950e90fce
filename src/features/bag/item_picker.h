#pragma once

#include <set>

#include "conf/item_record.h"
#include "engine/ui/scroll_view.h"

namespace gb {

/// A grid of items, five to a row, from which the player ticks some.
class ItemPicker : public Owner {
public:
    /// `hasRoomFor` is asked before the selection grows to that many, and tells the player when it may not.
    ItemPicker(TableView& grid, std::function<bool(int count)> hasRoomFor);

    /// Empties the selection too.
    void setItems(std::vector<ItemRecord> items);
    void append(const std::vector<ItemRecord>& items);
    /// While it is off there are no check boxes, and a tap opens the item's details.
    void setSelecting(bool selecting);
    bool selecting() const { return selecting_; }
    /// Ticks the first row that is not all ticked.
    void selectRow();
    /// Their slots.
    std::vector<int32_t> selection() const { return {selected_.begin(), selected_.end()}; }

    /// Whenever the last item comes into sight.
    Signal<> endShown;

private:
    void refresh();
    void fill(Node& slot, size_t index);
    void toggle(const ItemRecord& item);

    TableView& grid_;
    std::function<bool(int)> hasRoomFor_;
    std::vector<ItemRecord> items_;
    std::set<int> selected_;
    bool selecting_ = false;
};

}  // namespace gb
