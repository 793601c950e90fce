/*
 * Hands the game the cash proxy and the three views that other code opens by name.
 */
#include "features/guessing/cash_proxy.h"
#include "features/guessing/cash_views.h"
#include "frame/game.h"
#include "net/proxies.h"

namespace gb {

void installGuessing(Game& game) {
    game.addProxy(proxy().Cash);
    game.addViews(_viewname::ACTIVE_CASH_AWARD, _viewname::ACTIVE_CASH_GAME, _viewname::ACTIVE_CASH_RANK);
}

}  // namespace gb
