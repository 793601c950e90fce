/*
 * Turns the different reward records into RewardEntry values and hands them to the pop-up, which
 * is found by its path.
 */
#include "features/common/reward_pop_up.h"

#include "cache/items.h"
#include "conf/table.h"
#include "frame/managers.h"
#include "frame/view_mgr.h"
#include "message/records.h"

namespace gb {

RewardEntry::RewardEntry(const Reward& reward) : RewardEntry(reward.id, reward.amount) {}
RewardEntry::RewardEntry(const RewardInfo& reward)
    : RewardEntry(reward.mId, reward.amount, vector2table(reward.propertys)) {}
RewardEntry::RewardEntry(const ItemInfo& item)
    : RewardEntry(item.mId, item.amount, vector2table(item.propertys)) {}

void showClaimedRewards(const std::vector<RewardEntry>& rewards, const RewardShowing& how) {
    ViewMgr& views = *mgr().ViewMgr;
    // This has to be asked before showView, which would itself open the pop-up.
    if (how.unlessOpen && views.get(RewardPopUp::path)) return;
    // If the view is missing or is no RewardPopUp, the cast gives null and nothing is shown.
    if (auto* popUp = dynamic_cast<RewardPopUp*>(views.showView(RewardPopUp::path)))
        popUp->show(rewards, how);
}

}  // namespace gb
