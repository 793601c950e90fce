/*
 * Receives the server's replies for the shops, the recharge tiers and the first-recharge rewards.
 * A handler checks the status first and, on success, updates the cache before it redraws the shop
 * screen, since the screen draws from the cache. Screens of other shops are not called directly
 * but told through `events`. Some replies carry too little to act on, so their handlers also take
 * the request that was sent. The screens may be closed when a reply comes, and the cache is
 * updated all the same.
 */
#include "features/shop/shop_proxy.h"

#include "cache/player.h"
#include "cache/shop.h"
#include "features/common/screen.h"
#include "features/guide/guide_mgr.h"
#include "features/navigation/navigation.h"
#include "features/shop/shop_buy_view.h"
#include "features/shop/shop_view.h"

namespace gb {
namespace {

ShopView* shopScreen() {
    return mgr().ViewMgr->get(_viewname::SHOP);
}

void updateShopUI() {
    // Nothing is lost when the shop is closed, as it draws from the cache when next opened.
    if (ShopView* screen = shopScreen()) screen->updateUi();
}

void reportPurchaseRefusal(int32_t status) {
    if (status == shop_status::noDiamonds) return G_TipsOfstr(tr("NO_ENOUGH_ZS"));
    G_TipsError(status);
}

void reportRefreshRefusal(int32_t status) {
    switch (status) {
        case shop_status::noRefreshItem: return G_TipsOfstr(tr("SHOP_ITEM_NEED"));
        case shop_status::noDiamonds: return G_TipsOfstr(tr("NO_ENOUGH_ZS"));
        case status::notEnoughItems: return G_TipsOfstr(tr("NO_ENOUGH_ITEM"));
        case shop_status::noRefreshesLeft: return G_TipsOfstr(tr("SHOP_TIME_OUT"));
        // Other refusals are only logged, and the player sees no tip.
        default: log::debug("神秘商店刷新失败");
    }
}

}  // namespace

ShopProxy::ShopProxy() {
    add(&ShopProxy::onGoods);
    add(&ShopProxy::onBought);
    add(&ShopProxy::onSoulBought);
    add(&ShopProxy::onRefreshed);
    add(&ShopProxy::onTiers);
    add(&ShopProxy::onFirstReward);
    add(&ShopProxy::onFirstCharge);
    add(&ShopProxy::onRecharged);
    add(&ShopProxy::onGifts);
    add(&ShopProxy::onGiftClaimed);
    add(&ShopProxy::onIntegralCounts);
    add(&ShopProxy::onIntegralBought);
}

void ShopProxy::onGoods(const ShopReply& reply, const ShopRequest& request) {
    if (reply.status != status::ok) return G_TipsError(reply.status);
    // The point shop's goods bypass the shop cache and travel with the event instead.
    if (request.stype != ShopKind::points) {
        cache().Shop->resetShopInfo(reply, request.stype);
        updateShopUI();
    } else {
        events.pointGoodsArrived(
            {.hyItems = reply.hyItems, .lastTime = reply.lastTime, .todayCount = reply.todayCount});
    }
}

void ShopProxy::onBought(const PurchaseReply& reply, const PurchaseRequest& purchase) {
    if (reply.status != status::ok) return reportPurchaseRefusal(reply.status);
    G_TipsOfstr(tr("BUY_SUCCESS"));
    // A point-shop purchase leaves the cache and the amount dialog alone, and is only announced
    // below.
    if (purchase.stype != ShopKind::points) {
        // The purchase is booked before the redraw, so that the page shows the stock that is left.
        cache().Shop->updateShopInfo(purchase);
        mgr().ViewMgr->closeView(_viewname::SHOP_BUY);
        updateShopUI();
        mgr().Guide->continueGuide__({1019, 1033, 1055});
    }
    events.bought(purchase);
}

void ShopProxy::onRefreshed(const ShopRefreshReply& reply, const ShopRefreshRequest& request) {
    // This status is not a refusal: the player gets a tip, and the goods in the reply are stored
    // as after a success. Real refusals return before the cache is touched, and a free refresh
    // succeeds without a tip.
    if (reply.status == shop_status::refreshedByTime) {
        G_TipsOfstr(tr("SHOP_TIME_NEED"));
    } else if (reply.status != status::ok) {
        return reportRefreshRefusal(reply.status);
    } else if (request.mType != ShopRefresh::free) {
        G_TipsOfstr(tr("SHOP_SUCCESS"));
    }
    cache().Shop->RefreshShopsmItem(reply.smItems, reply.lastTime, reply.todayCount);
    updateShopUI();
}

void ShopProxy::onTiers(const RechargeListReply& reply) {
    if (reply.status != status::ok) return log::debug("没有返回充值列表");
    cache().Shop->keepRechargeList(reply.czList);
    ShopView* screen = shopScreen();
    if (!screen) return;
    // The tiers must be drawn before the screen can scroll to one of them.
    screen->updateUi();
    // The exchange clears the wish, so a later list does not point again. While the shop is closed
    // this line is not reached, and the wish waits for the next list.
    if (money_ > 0) screen->toConfGold(std::exchange(money_, 0));
}

void ShopProxy::onPaid(int amount) {
    cache().Shop->updateListinfo(amount);
    // The cached tiers are updated even without a screen; an open recharge page then asks for a
    // fresh list.
    if (ShopView* screen = shopScreen()) screen->updateChongzhi();
}

void ShopProxy::onFirstReward(const FirstRewardReply& reply) {
    if (reply.status == status::bagFull) return G_TipsOfstr(tr("NO_ENOUGH_PACK"));
    // Apart from a full bag, a refusal leads to the offer to go and recharge.
    if (reply.status != status::ok) return ask(tr("RECHARGE_PLEASE"), {this, [] { G_GoReCharge(); }});
    // The mark is set first, so that whoever is told below already finds the reward claimed.
    cache().Player->_setFirt(first_recharge::claimed);
    updateShopUI();
    cache().Player->activityRedPointsChanged();
    events.firstRewardClaimed();
    cache().Player->topRedPointsChanged();
}

void ShopProxy::onFirstCharge(const FirstChargeClaimReply& reply, const FirstChargeClaimRequest& request) {
    if (reply.status != status::ok) return G_TipsError(reply.status);
    events.firstChargeClaimed(reply);
    // Only the recharge page's own reward moves this mark; other claims leave it as it is.
    if (request.reqType == FirstChargeClaimRequest::shopReward)
        cache().Player->_setFirstLevel(first_recharge::claimed);
    updateShopUI();
}

void ShopProxy::onRecharged(const DirectRechargeReply& reply) {
    log::debug("{}", reply.status == status::ok ? "充值成功" : "充值失败");
}

void ShopProxy::onGifts(const VipGiftListReply& reply) {
    if (reply.status != status::ok) return log::debug("请求vip可领取礼包返回失败");
    cache().Shop->keepgifts(reply.gifts);
}

void ShopProxy::onGiftClaimed(const VipGiftReply& reply, const VipGiftRequest& request) {
    if (reply.status != status::ok) return log::debug("领取失败");
    // The level comes from the request that was sent.
    cache().Shop->removekeepgifts(request.vipLvl);
}

void ShopProxy::onSoulBought(const SoulPurchaseReply& reply, const SoulPurchaseRequest& request) {
    if (reply.status != status::ok) return G_TipsError(reply.status);
    // The request is passed on, as it names the row that was bought.
    events.bought(request);
}

void ShopProxy::onIntegralCounts(const IntegralCountsReply& reply) {
    if (reply.status != status::ok) return G_TipsError(reply.status);
    events.integralCountsArrived(reply);
}

void ShopProxy::onIntegralBought(const IntegralPurchaseReply& reply) {
    if (reply.status != status::ok) return G_TipsError(reply.status);
    events.bought(reply);
}

}  // namespace gb
