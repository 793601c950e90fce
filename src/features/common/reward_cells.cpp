/*
 * Rebuilds a reward row from either kind of reward list. Both fillers empty the row first, so a
 * repeated call replaces the cells, and both add them through addCaptioned.
 */
#include "features/common/reward_cells.h"

#include <fmt/core.h>

#include "cache/items.h"
#include "conf/activity/item_display.h"
#include "conf/table.h"
#include "engine/text/label.h"
#include "features/common/activity_parts.h"
#include "features/common/item_cell.h"
#include "message/records.h"

namespace gb {
namespace {

ItemCell& addCaptioned(RewardRow& row, int mId, int64_t amount, const PropertyMap* propertys = nullptr) {
    ItemCell& cell = row.addReward(mId, amount, propertys);
    // A row whose cells show the amount themselves keeps that; only the others get the label.
    if (!row.cells().amountShown) cell.setAmountShown(ItemAmount::label);
    return cell;
}

}  // namespace

void fillRewardCells(RewardRow& row, std::span<const Reward> rewards, const Callback<int>& tapped) {
    row.removeAllChildren();
    for (const Reward& reward : rewards) {
        ItemCell& cell = addCaptioned(row, reward.id, reward.amount);
        // The id and the callback are captured by value, because the tap comes after this loop has
        // ended.
        if (tapped) cell.onTap({&cell, [tapped, mId = reward.id] { tapped(mId); }});
    }
}

void fillRewardCells(RewardRow& row, std::span<const RewardInfo> rewards) {
    row.removeAllChildren();
    for (const RewardInfo& reward : rewards) {
        // This map lives for one pass of the loop, so its address serves only during the call
        // below.
        const PropertyMap propertys = vector2table(reward.propertys);
        addCaptioned(row, reward.mId, reward.amount, &propertys);
    }
}

}  // namespace gb
