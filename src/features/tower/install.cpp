#include "features/tower/climb_tower_view.h"
#include "frame/game.h"

namespace gb {

void installTower(Game& game) {
    game.addViews(_viewname::CLIMB_TOWER);
}

}  // namespace gb
