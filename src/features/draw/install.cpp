/*
 * Registers the card draw's proxy and its view with the game.
 */
#include "features/draw/lucky_proxy.h"
#include "features/draw/lucky_view.h"
#include "frame/game.h"

namespace gb {

void installDraw(Game& game) {
    game.addProxy(proxy().lucky);
    game.addViews(_viewname::LUCKYDRAW);
}

}  // namespace gb
