#include "features/arena/arena_proxy.h"
#include "features/arena/athletics_compare_view.h"
#include "features/arena/athletics_view.h"
#include "features/arena/athletics_wipe_view.h"
#include "features/battle/battle_gateway.h"
#include "frame/game.h"

namespace gb {

void installArena(Game& game) {
    game.addProxy(proxy().arena);
    game.addViews(_viewname::ATHLETICS, _viewname::ATHLETICS_COMPARE, _viewname::ATHLETICS_WIPE);
    proxy().battle->setReturn(fight_state::arena, reopenArena);
}

}  // namespace gb
