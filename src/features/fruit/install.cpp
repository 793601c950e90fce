/*
 * Registers the fruit proxy and the three fruit views with the game.
 */
#include "features/fruit/fruit_page_view.h"
#include "features/fruit/fruit_proxy.h"
#include "frame/game.h"

namespace gb {

void installFruit(Game& game) {
    game.addProxy(proxy().Fruit);
    game.addViews(_viewname::FRUIT_COMPOSE_PAGE, _viewname::FRUIT_COMPOSE, _viewname::FRUIT_COMPOSE_SELL);
}

}  // namespace gb
