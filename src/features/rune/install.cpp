/*
 * Makes the rune proxy known to the game at installation.
 */
#include "features/rune/rune_proxy.h"
#include "frame/game.h"

namespace gb {

void installRune(Game& game) {
    game.addProxy(proxy().Rune);
}

}  // namespace gb
