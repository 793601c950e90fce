/*
 * Gives the game the two leader proxies and the view names of inheriting and the training tree.
 */
#include "features/leader/inheriting_view.h"
#include "features/leader/leader_proxies.h"
#include "features/leader/role_xl_main.h"
#include "frame/game.h"

namespace gb {

void installLeader(Game& game) {
    game.addProxy(proxy().Xqj);
    game.addProxy(proxy().RoleXl);
    game.addViews(_viewname::INHERITING, _viewname::ROLX_XL_MAIM);
}

}  // namespace gb
