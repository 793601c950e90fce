/*
 * Registers the player feature's radio proxy and its two views with the game.
 */
#include "features/player/buy_tili_view.h"
#include "features/player/level_up_view.h"
#include "features/player/radio_proxy.h"
#include "frame/game.h"

namespace gb {

void installPlayer(Game& game) {
    game.addProxy(proxy().Radio);
    game.addViews(_viewname::ROLE_BUY_TILI, _viewname::LEVEL_UP);
}

}  // namespace gb
