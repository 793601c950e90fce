/*
 * Takes the server's recharge replies and passes them to the views that are open. Each constructor
 * registers its handlers, and each handler checks the status before it uses the reply. Views are
 * looked up when a reply arrives and never kept, since the player may have closed them meanwhile.
 * After some claims a handler also shows the items and updates counters in the player cache.
 */
#include "features/recharge/recharge_proxies.h"

#include "conf/activity/activity_ids.h"
#include "features/common/activity_parts.h"
#include "features/common/reward_pop_up.h"
#include "features/common/screen.h"
#include "features/recharge/come_back_view.h"
#include "features/recharge/every_day_single_view.h"
#include "features/recharge/first_recharge_views.h"
#include "features/recharge/recharge_tier_views.h"
#include "features/recharge/unlock_gift_views.h"

namespace gb {
namespace {

constexpr int hundredGiftClaimed = 3;

/// The page of a recharge-to-unlock gift, while it shows that activity.
UnlockGiftScreen* unlockGiftPage(int actId) {
    // Each id other than unlockGift leads to ACTIVE100_1, so a gift with its own page needs its
    // own case here.
    if (actId == activity_id::unlockGift) return mgr().ViewMgr->get(_viewname::ACTIVE100);
    return mgr().ViewMgr->get(_viewname::ACTIVE100_1);
}

}  // namespace

ChargePerDayProxy::ChargePerDayProxy() {
    add(&ChargePerDayProxy::reqDateInfoCallback);
}

void ChargePerDayProxy::reqDateInfoCallback(const ChargePerDayInfoReply& reply) {
    // A failed status is dropped without a message here and in the next three proxies.
    // RechargeOffersProxy shows it as a tip.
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

// Answers the claims of three screens, so the reply's atype decides which view and which counter
// change. The view may be closed; the items are shown and the counter steps down all the same.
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
    // Reached only by an atype without a case above, because each case returns.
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
    // The reply may name an item more than once, and merging gives it a single cell. With an
    // amount of 100 and one of 50, the pop-up shows 150.
    showClaimedRewards(mergedById(reply.items), {.closeCaption = tr("HSUI_DESC12")});
}

RechargeOffersProxy::RechargeOffersProxy() {
    add(&RechargeOffersProxy::add_511006);
    add(&RechargeOffersProxy::add_516151);
    add(&RechargeOffersProxy::add_516152);
    add(&RechargeOffersProxy::add_516178);
}

void RechargeOffersProxy::add_511006(const FirstChargeOfferReply& reply) {
    if (reply.status != status::ok) return G_TipsError(reply.status);
    // Unlike the other handlers, this one opens its view: the page is shown only once its data is
    // there, and a failed request leaves it closed.
    mgr().ViewMgr->showView(_viewname::FIRST_CHARGE).setData(reply);
}

// The page is found by the request's actId, so the request has to come along with the reply.
void RechargeOffersProxy::add_516151(const HundredGiftReply& reply, const HundredGiftRequest& request) {
    if (reply.status != status::ok) return G_TipsError(reply.status);
    if (UnlockGiftScreen* page = unlockGiftPage(request.actId)) page->setData(reply);
}

void RechargeOffersProxy::add_516152(const HundredGiftClaimReply& reply,
                                     const HundredGiftClaimRequest& request) {
    if (reply.status != status::ok) return G_TipsError(reply.status);
    if (UnlockGiftScreen* page = unlockGiftPage(request.actId)) page->update(reply);
    // Only the unlockGift activity has its state in the cache. Without this line the cache would
    // keep the state from before the claim, while the counter below steps down for either gift.
    if (request.actId == activity_id::unlockGift) cache().Player->_set100(hundredGiftClaimed);
    stepDownCounter(&PlayerCache::getRichRankNumber, &PlayerCache::_setRichRankNumber);
}

void RechargeOffersProxy::add_516178(const EverySingleReply& reply, const EverySingleRequest& request) {
    if (reply.status != status::ok) return G_TipsError(reply.status);
    // Queries and claims are both answered here. The page needs the request to tell them apart,
    // and it steps the counter down itself after a claim.
    if (auto* page = mgr().ViewMgr->get(_viewname::ACTIVE_EVERY_SINGLE)) page->add_516178(reply, request);
}

}  // namespace gb
