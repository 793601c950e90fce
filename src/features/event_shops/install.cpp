#include "features/event_shops/crystal_shop_view.h"
#include "features/event_shops/exchange_view.h"
#include "features/event_shops/ji_fen_shop.h"
#include "features/event_shops/vip_shop_view.h"
#include "frame/game.h"

namespace gb {

void installEventShops(Game& game) {
    game.addProxy(proxy().ActVipShop);
    game.addViews(_viewname::ACTIVEVIPSHOP, _viewname::CRYSTALSHOPVIEW, _viewname::ACTIVE_CEXHANGE,
                  _viewname::ACTIVE_INTEGRAL, _viewname::ACTIVE_EXHANGE, _viewname::ACTIVE_MSG_EXHANGE);
}

}  // namespace gb
