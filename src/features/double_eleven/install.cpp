/*
 * Registers the double-eleven proxy and its single page view with the game.
 */
#include "features/double_eleven/active_11_main_view.h"
#include "features/double_eleven/double_proxy.h"
#include "frame/game.h"

namespace gb {

void installDoubleEleven(Game& game) {
    game.addProxy(proxy().Double);
    game.addViews(_viewname::DOUBLE);
}

}  // namespace gb
