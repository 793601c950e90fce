/*
 * Hooks the arena into the game: its proxy, its three views, the way back from an arena battle and
 * the reply to a purchase.
 */
#include "features/arena/arena_proxy.h"
#include "features/arena/athletics_compare_view.h"
#include "features/arena/athletics_view.h"
#include "features/arena/athletics_wipe_view.h"
#include "features/battle/battle_gateway.h"
#include "features/player/radio_proxy.h"
#include "frame/game.h"

namespace gb {

void installArena(Game& game) {
    game.addProxy(proxy().arena);
    game.addViews(_viewname::ATHLETICS, _viewname::ATHLETICS_COMPARE, _viewname::ATHLETICS_WIPE);
    proxy().battle->setReturn(fight_state::arena, reopenArena);
    proxy().Radio->bought.connect(&game, [](const BuyCountReply& reply) {
        auto* arena = mgr().ViewMgr->get(_viewname::ATHLETICS);
        // Other purchases come through the same signal, and the ladder may not be open.
        if (arena && reply.stype == property_index::ATHLETICS_COUT) arena->updateGMTimes(reply.count);
    });
}

}  // namespace gb
