/*
 * Hooks the science screens into the game by registering their proxy and the four views they open
 * by name.
 */
#include "features/science/devour_view.h"
#include "features/science/science_core_proxy.h"
#include "features/science/science_core_view.h"
#include "frame/game.h"

namespace gb {

void installScience(Game& game) {
    game.addProxy(proxy().ScienceCore);
    game.addViews(_viewname::SCIENCECORE, _viewname::DEVOURREWARD, _viewname::DEVOUR,
                  _viewname::DEVOUR_CHOOSE);
}

}  // namespace gb
