/*
 * Registers the recharge proxies and views with the game and connects two shop events to the
 * first-recharge pages. Those claims are answered through the shop's proxy, so its events are the
 * way back to the views here.
 */
#include "features/recharge/come_back_view.h"
#include "features/recharge/every_day_single_view.h"
#include "features/recharge/first_recharge_views.h"
#include "features/recharge/recharge_proxies.h"
#include "features/recharge/recharge_tier_views.h"
#include "features/recharge/unlock_gift_views.h"
#include "features/shop/shop_proxy.h"
#include "frame/game.h"

namespace gb {

void installRecharge(Game& game) {
    game.addProxy(proxy().ChargrPerDay);
    game.addProxy(proxy().CrazyFeedBack);
    game.addProxy(proxy().ChargeCount);
    game.addProxy(proxy().ComeBack);
    game.addProxy(proxy().rechargeOffers);
    game.addViews(_viewname::CHARGECOUNT, _viewname::CRAZYFEEDBACK, _viewname::CHARGEPERDAY,
                  _viewname::COMEBACK, _viewname::FIRST_TOP_R, _viewname::FIRST_VIEW_R,
                  _viewname::FIRST_CHARGE, _viewname::ACTIVE100, _viewname::ACTIVE100_1,
                  _viewname::ACTIVE_EVERY_SINGLE);
    ShopEvents& shop = proxy().shop->events;
    shop.firstRewardClaimed.connect(&game, [] {
        if (auto* page = mgr().ViewMgr->get(_viewname::FIRST_VIEW_R)) {
            // setData comes first so that the button is up to date under the pop-up. It reads the
            // player cache, which must hold the new state before this event fires.
            page->setData();
            page->showgetView();
        }
    });
    shop.firstChargeClaimed.connect(&game, [](const FirstChargeClaimReply& reply) {
        // A closed page is skipped; its next setData brings the claimed tiers anyway.
        if (auto* tiers = mgr().ViewMgr->get(_viewname::FIRST_CHARGE)) tiers->updateInfo(reply);
    });
}

}  // namespace gb
