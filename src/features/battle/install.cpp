#include "features/battle/copy_proxy.h"
#include "frame/game.h"

namespace gb {

void installBattle(Game& game) {
    game.addProxy(proxy().copy);
}

}  // namespace gb
