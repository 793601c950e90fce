#include "features/recharge/recharge_proxies.h"

#include "features/common/activity_parts.h"
#include "features/common/reward_pop_up.h"
#include "features/common/screen.h"
#include "features/recharge/come_back_view.h"
#include "features/recharge/recharge_tier_views.h"

namespace gb {

ChargePerDayProxy::ChargePerDayProxy() {
    add(&ChargePerDayProxy::reqDateInfoCallback);
}

void ChargePerDayProxy::reqDateInfoCallback(const ChargePerDayInfoReply& reply) {
    if (reply.status != status::ok) return;
    if (auto* view = mgr().ViewMgr->get(_viewname::CHARGEPERDAY)) view->setGiftInfo(reply);
}

CrazyFeedBackProxy::CrazyFeedBackProxy() {
    add(&CrazyFeedBackProxy::reqGiftInfoCallback);
    add(&CrazyFeedBackProxy::reqGetAwardCallback);
}

void CrazyFeedBackProxy::reqGiftInfoCallback(const CrazyFeedBackInfoReply& reply) {
    if (reply.status != status::ok) return;
    if (auto* view = mgr().ViewMgr->get(_viewname::CRAZYFEEDBACK)) view->setGiftInfo(reply);
}

void CrazyFeedBackProxy::reqGetAwardCallback(const RechargeAwardReply& reply) {
    if (reply.status != status::ok) return;
    showClaimedRewards(reply.items, {.closeCaption = tr("HSUI_DESC12")});
    switch (reply.atype) {
        case tier_kind::daily:
            if (auto* view = mgr().ViewMgr->get(_viewname::CHARGEPERDAY)) view->getAwardSucc(reply);
            return stepDownCounter(&PlayerCache::getMeiRiNumber, &PlayerCache::_setMeiRiNumber);
        case tier_kind::single:
            if (auto* view = mgr().ViewMgr->get(_viewname::CRAZYFEEDBACK)) view->getAwardSucc(reply);
            return stepDownCounter(&PlayerCache::getDanCNumber, &PlayerCache::_setDanCNumber);
        case tier_kind::cumulative:
            if (auto* view = mgr().ViewMgr->get(_viewname::CHARGECOUNT)) view->getAwardSucc(reply);
            return stepDownCounter(&PlayerCache::getLeiCNumber, &PlayerCache::_setLeiCNumber);
    }
    refreshActivityBadges();
}

ChargeCountProxy::ChargeCountProxy() {
    add(&ChargeCountProxy::reqGiftInfoCallback);
}

void ChargeCountProxy::reqGiftInfoCallback(const ChargeCountInfoReply& reply) {
    if (reply.status != status::ok) return;
    if (auto* view = mgr().ViewMgr->get(_viewname::CHARGECOUNT)) view->setGiftInfo(reply);
}

ComeBackProxy::ComeBackProxy() {
    add(&ComeBackProxy::reqGiftInfoCallback);
    add(&ComeBackProxy::reqGetAwardCallback);
}

void ComeBackProxy::reqGiftInfoCallback(const ComeBackInfoReply& reply) {
    if (reply.status != status::ok) return;
    if (auto* view = mgr().ViewMgr->get(_viewname::COMEBACK)) view->setData(reply);
}

void ComeBackProxy::reqGetAwardCallback(const ComeBackClaimReply& reply) {
    if (reply.status != status::ok) return;
    if (auto* view = mgr().ViewMgr->get(_viewname::COMEBACK)) view->getAwardSucc(reply);
    showClaimedRewards(mergedById(reply.items), {.closeCaption = tr("HSUI_DESC12")});
}

}  // namespace gb
