/*
 * Registers the limited features with the game: three proxies, which handle the server's replies,
 * and the seven views that are looked up by their view constants. A new page of this group needs
 * its view, and any new proxy, added here.
 */
#include "features/limited/consume_gift_view.h"
#include "features/limited/hit_egg_view.h"
#include "features/limited/limited_pages_proxy.h"
#include "features/limited/limited_tier_proxy.h"
#include "features/limited/limited_tier_view.h"
#include "features/limited/palace_view.h"
#include "features/limited/update_gift_view.h"
#include "frame/game.h"

namespace gb {

void installLimited(Game& game) {
    game.addProxy(proxy().LimitedTier);
    game.addProxy(proxy().LimitedPages);
    game.addProxy(proxy().ConsumeGift);
    game.addViews(_viewname::ACT2CHARGECOUNT, _viewname::ACT2CHARGESINGLE, _viewname::CONSUMEGIFT,
                  _viewname::UPDATEGIFT, _viewname::PALACE, _viewname::OPENACTPALACE, _viewname::HITEGG);
}

}  // namespace gb
