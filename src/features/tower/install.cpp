/*
 * Registers the tower's proxy and its main view with the game.
 */
#include "features/tower/climb_tower_view.h"
#include "features/tower/tower_proxy.h"
#include "frame/game.h"

namespace gb {

void installTower(Game& game) {
    game.addProxy(proxy().tower);
    game.addViews(_viewname::CLIMB_TOWER);
}

}  // namespace gb
