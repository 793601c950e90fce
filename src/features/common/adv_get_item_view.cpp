/*
 * Fills the reward row with the first three items at most, replacing those of an earlier call. The
 * line of text is independent of the items and becomes visible once it is set.
 */
#include "features/common/adv_get_item_view.h"

#include "features/common/item_cell.h"

namespace gb {

void AdvgetItemview::setData(std::span<const ItemRecord> items) {
    constexpr size_t mostShown = 3;
    RewardRow& row = child<RewardRow>("Items");
    row.removeAllChildren();
    for (const ItemRecord& item : items.first(std::min(items.size(), mostShown)))
        row.addReward(item.mId, 0, &item.propertys);
}

void AdvgetItemview::setTextbytable(std::vector<TextRun> runs) {
    label("Text_line").setRuns(std::move(runs));
    label("Text_line").setVisible(true);
}

}  // namespace gb
