/*
 * Registers the proxies and views of the event shops with the game, and passes two events of the
 * general shop proxy on to the points shop's view. That view is looked up anew for each event, so
 * an event arriving while it is absent is ignored.
 */
#include "features/event_shops/crystal_shop_view.h"
#include "features/event_shops/event_shops_proxy.h"
#include "features/event_shops/exchange_view.h"
#include "features/event_shops/ji_fen_shop.h"
#include "features/event_shops/vip_shop_view.h"
#include "features/shop/shop_proxy.h"
#include "frame/game.h"

namespace gb {

void installEventShops(Game& game) {
    game.addProxy(proxy().ActVipShop);
    game.addProxy(proxy().eventShops);
    game.addViews(_viewname::ACTIVEVIPSHOP, _viewname::CRYSTALSHOPVIEW, _viewname::ACTIVE_CEXHANGE,
                  _viewname::ACTIVE_INTEGRAL, _viewname::ACTIVE_EXHANGE, _viewname::ACTIVE_MSG_EXHANGE);
    ShopEvents& shop = proxy().shop->events;
    shop.integralCountsArrived.connect(&game, [](const IntegralCountsReply& counts) {
        if (auto* points = mgr().ViewMgr->get(_viewname::ACTIVE_INTEGRAL)) points->setData(counts);
    });
    shop.bought.connect(&game, [](const ShopPurchase& purchase) {
        // The event carries several kinds of purchase in one variant; only the integral kind
        // concerns this view.
        const auto* row = std::get_if<IntegralPurchaseReply>(&purchase);
        if (!row) return;
        if (auto* points = mgr().ViewMgr->get(_viewname::ACTIVE_INTEGRAL)) points->buySuccess(*row);
    });
}

}  // namespace gb
