/*
 * Fills a grid with items that can be inspected or, in selecting mode, ticked singly or by row.
 * The selection is kept as item indexes, apart from the list, and the grid is shown again after a
 * change to either.
 */
#include "features/bag/item_picker.h"

#include "engine/ui/controls.h"
#include "features/common/item_cell.h"
#include "features/navigation/item_details.h"

namespace gb {
namespace {

constexpr size_t perRow = 5;

}  // namespace

ItemPicker::ItemPicker(TableView& grid, std::function<bool(int)> hasRoomFor)
    : grid_(grid), hasRoomFor_(std::move(hasRoomFor)) {}

void ItemPicker::setItems(std::vector<ItemRecord> items) {
    items_ = std::move(items);
    selected_.clear();
    refresh();
}

void ItemPicker::append(const std::vector<ItemRecord>& items) {
    // Ticks survive here, unlike in `setItems`, because they refer to item indexes and not to
    // positions.
    items_.insert(items_.end(), items.begin(), items.end());
    refresh();
}

void ItemPicker::setSelecting(bool selecting) {
    selecting_ = selecting;
    selected_.clear();
    refresh();
}

void ItemPicker::refresh() {
    grid_.show(items_.size(), {this, [this](Node& slot, size_t index) { fill(slot, index); }});
}

void ItemPicker::fill(Node& slot, size_t index) {
    const ItemRecord& item = items_[index];
    ItemCell& cell = slot.child<ItemCell>("Cell");
    cell.setRecord(item);
    // The handler holds its own copy of the item, since a reference into `items_` could dangle
    // once the list grows or is replaced.
    cell.onTap({this, [this, item] { selecting_ ? toggle(item) : showHeldItem(item); }});
    slot.child("CheckBox").setVisible(selecting_);
    slot.child<CheckBox>("CheckBox").setSelected(selected_.contains(item.index));
    if (index + 1 == items_.size()) endShown();
}

void ItemPicker::toggle(const ItemRecord& item) {
    // Unticking needs no room: `erase` returns 0 only for an item that was not ticked.
    if (!selected_.erase(item.index) && hasRoomFor_(int(selected_.size()) + 1)) selected_.insert(item.index);
    refresh();
}

void ItemPicker::selectRow() {
    const auto isSelected = [&](const ItemRecord& item) { return selected_.contains(item.index); };
    const size_t firstFree = std::ranges::find_if_not(items_, isSelected) - items_.begin();
    if (firstFree == items_.size()) return;
    // Integer division finds the row's start: a first free position of 7 gives 7 / 5 * 5 = 5.
    const size_t start = firstFree / perRow * perRow;
    const auto row = std::span(items_).subspan(start, std::min(perRow, items_.size() - start));
    if (!hasRoomFor_(int(selected_.size() + perRow - std::ranges::count_if(row, isSelected)))) return;
    for (const ItemRecord& item : row) selected_.insert(item.index);
    refresh();
}

}  // namespace gb
