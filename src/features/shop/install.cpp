/*
 * Registers the shop and sign-in proxies with their three views, and passes payments reported by
 * the SDK on to the shop proxy, which updates its recharge tiers.
 */
#include "features/login/sdk_bridge.h"
#include "features/shop/shop_buy_view.h"
#include "features/shop/shop_proxy.h"
#include "features/shop/shop_view.h"
#include "features/shop/sign_in_proxy.h"
#include "features/shop/sign_in_view.h"
#include "frame/game.h"

namespace gb {

void installShop(Game& game) {
    game.addProxy(proxy().shop);
    game.addProxy(proxy().signIn);
    game.addViews(_viewname::SHOP, _viewname::SHOP_BUY, _viewname::SINGNIN);
    mgr().sdk->paid.connect(&game, [](int amount) { proxy().shop->onPaid(amount); });
}

}  // namespace gb
