/*
 * Registers the daily dungeons' proxy and their two views with the game.
 */
#include "features/dungeon/day_fuben_proxy.h"
#include "features/dungeon/day_fuben_view.h"
#include "frame/game.h"

namespace gb {

void installDungeon(Game& game) {
    game.addProxy(proxy().DayFuben);
    game.addViews(_viewname::FUBEN_DAY, _viewname::FUBEN_DAY_REWARD);
}

}  // namespace gb
