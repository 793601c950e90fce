/*
 * Registers the workshop's request proxy and its main view with the game.
 */
#include "features/compose/compose_proxy.h"
#include "features/compose/compose_view.h"
#include "frame/game.h"

namespace gb {

void installCompose(Game& game) {
    game.addProxy(proxy().compose);
    game.addViews(_viewname::COMPOSE);
}

}  // namespace gb
