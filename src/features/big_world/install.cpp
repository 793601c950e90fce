#include "features/big_world/big_world_proxy.h"
#include "features/big_world/game_dec_view.h"
#include "features/big_world/quota_view.h"
#include "features/big_world/world_map_view.h"
#include "frame/game.h"

namespace gb {

void installBigWorld(Game& game) {
    game.addProxy(proxy().BigWorld);
    game.addViews(_viewname::DWORLD_MAIN, _viewname::DWORLD_DEC, _viewname::DWORLD_SKSP);
}

}  // namespace gb
