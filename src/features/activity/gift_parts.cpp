/*
 * Opens the pop-up for claimed rewards, unless there are none or one is already open, and fills a
 * row with captioned reward cells.
 */
#include "features/activity/gift_parts.h"

#include "features/bag/get_item_view.h"
#include "features/common/activity_parts.h"
#include "features/common/item_cell.h"
#include "features/common/screen.h"

namespace gb {
namespace {

bool rewardsShown() {
    return mgr().ViewMgr->get(_viewname::PACKGETITEM) != nullptr;
}

}  // namespace

void showClaimRewards(const std::vector<RewardInfo>& items) {
    if (items.empty() || rewardsShown()) return;
    showRewards(items, true).setButtonVisible(false);
}

void showClaimRewards(std::span<const Reward> items) {
    if (items.empty() || rewardsShown()) return;
    showRewards(items, true).setButtonVisible(false);
}

void fillPrizes(RewardRow& row, std::span<const Reward> rewards) {
    // Table rows are filled again and again, so old cells must go or the new ones would pile up
    // behind them.
    row.removeAllChildren();
    for (const Reward& reward : rewards) {
        ItemCell& cell = row.addReward(reward.id, 0);
        setRewardCaption(cell.child<Label>("Text_caption"), reward.id, reward.amount);
    }
}

}  // namespace gb
