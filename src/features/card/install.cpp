/*
 * Registers the two card proxies with the game, then the detail and growth screens by view name.
 */
#include "features/card/growth_proxy.h"
#include "features/card/level_up_view.h"
#include "features/card/pet_detail_view.h"
#include "frame/game.h"

namespace gb {

void installCard(Game& game) {
    game.addProxy(proxy().cardGrowth);
    game.addProxy(proxy().Gene);
    game.addViews(_viewname::PETDETAIL, _viewname::PROMOTE_LV);
}

}  // namespace gb
