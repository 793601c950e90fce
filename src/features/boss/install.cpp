/*
 * Registers the boss feature's proxy and its four views with the game.
 */
#include "features/boss/boss_dialogs.h"
#include "features/boss/boss_main_view.h"
#include "features/boss/boss_proxy.h"
#include "frame/game.h"

namespace gb {

void installBoss(Game& game) {
    game.addProxy(proxy().Boss);
    game.addViews(_viewname::BOSS_MAIN, _viewname::BOSS_GUWU, _viewname::BOSS_GUWU_REWARD,
                  _viewname::BOSS_RANK);
}

}  // namespace gb
