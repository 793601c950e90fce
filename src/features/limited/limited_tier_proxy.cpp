/*
 * Routes the replies for the limited recharge tiers to their views. Each edition has its own state
 * reply, but both share one claim reply, whose atype decides which view is told. A reply with a
 * failed status is dropped without a tip.
 */
#include "features/limited/limited_tier_proxy.h"

#include "features/common/activity_parts.h"
#include "features/common/reward_pop_up.h"
#include "features/common/screen.h"
#include "features/limited/limited_tier_view.h"
#include "message/recharge_rewards.h"

namespace gb {

LimitedTierProxy::LimitedTierProxy() {
    add(&LimitedTierProxy::reqChareSingleInfoCallback);
    add(&LimitedTierProxy::reqOpenChargeCountInfoCallback);
    add(&LimitedTierProxy::reqGetChargeAwardCallback);
}

void LimitedTierProxy::reqChareSingleInfoCallback(const LimitedSingleInfoReply& reply) {
    if (reply.status != status::ok) return;
    if (auto* view = mgr().ViewMgr->get(_viewname::ACT2CHARGESINGLE)) view->setGiftInfo(reply);
}

void LimitedTierProxy::reqOpenChargeCountInfoCallback(const LimitedCountInfoReply& reply) {
    if (reply.status != status::ok) return;
    if (auto* view = mgr().ViewMgr->get(_viewname::ACT2CHARGECOUNT)) view->setGiftInfo(reply);
}

// The rewards are shown and the counter is lowered whether or not a view is there to be updated.
// An atype other than the two known kinds updates neither view but still does both. The counter is
// the same one that the egg lowers by the hammers used.
void LimitedTierProxy::reqGetChargeAwardCallback(const LimitedTierClaimReply& reply) {
    if (reply.status != status::ok) return;
    showClaimedRewards(reply.items, {.closeCaption = tr("HSUI_DESC12")});
    if (reply.atype == tier_kind::single) {
        if (auto* view = mgr().ViewMgr->get(_viewname::ACT2CHARGESINGLE)) view->getAwardSucc(reply);
    } else if (reply.atype == tier_kind::cumulative) {
        if (auto* view = mgr().ViewMgr->get(_viewname::ACT2CHARGECOUNT)) view->getAwardSucc(reply);
    }
    stepDownCounter(&PlayerCache::getRichRankNumber, &PlayerCache::_setRichRankNumber);
}

}  // namespace gb
