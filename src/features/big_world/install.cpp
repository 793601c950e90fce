#include "features/big_world/big_world_proxy.h"
#include "frame/game.h"

namespace gb {

void installBigWorld(Game& game) {
    game.addProxy(proxy().BigWorld);
}

}  // namespace gb
